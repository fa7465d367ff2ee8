// blendImage1.png ... blendImage14.png: the second picture of a blend, mixed over the first:
// vector scenes with strong shapes (silhouettes, flowers, geometric art) that stay readable
// when only part of them shows through.

#include "tools/make_assets/Asset.h"
#include "tools/make_assets/BlendArt.h"
#include "tools/make_assets/BlendLandscapes.h"
#include "tools/make_assets/Pixels.h"

#include <string>

namespace {

constexpr int kSize = 1080;
using Painter = void (*)(Canvas&);
using namespace blend;

constexpr Painter kPictures[] = {tree,      meadow,   bauhaus, moonNight,   lake,
                                 palmBeach, skyline,  flock,   butterflies, floatingHearts,
                                 lowPoly,   tropical, mandala, foggyForest};

static_assert(std::size(kPictures) == 14);

} // namespace

AssetList blendImageAssets() {
    AssetList assets;
    for (size_t i = 0; i < std::size(kPictures); ++i) {
        assets.push_back({"blendImage" + std::to_string(i + 1) + ".png", [paint = kPictures[i], i] {
                              Canvas canvas(kSize, kSize);
                              paint(canvas);
                              addGrain(canvas, 1.5, 200 + i);
                              return canvas;
                          }});
    }
    return assets;
}
