/*
 * Turns a list of painter functions into asset entries named prefix plus a 1-based number and
 * .png. Each entry's callback captures its painter, grain and seed by value. When called, it
 * paints a fresh square canvas and then grains it with firstSeed plus the picture's index.
 */
#include "tools/make_assets/BlendFamily.h"

#include "tools/make_assets/Pixels.h"

namespace blend {

AssetList familyAssets(const std::string& prefix, std::span<const Painter> pictures, double grain,
                       uint64_t firstSeed) {
    AssetList assets;
    for (size_t i = 0; i < pictures.size(); ++i) {
        assets.push_back(
            {prefix + std::to_string(i + 1) + ".png", [paint = pictures[i], grain, seed = firstSeed + i] {
                 Canvas canvas(kPictureSize, kPictureSize);
                 paint(canvas);
                 // Grain keeps the wide gradients free of bands.
                 addGrain(canvas, grain, seed);
                 return canvas;
             }});
    }
    return assets;
}

} // namespace blend
