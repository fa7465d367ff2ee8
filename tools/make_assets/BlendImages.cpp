// blendImage1.png ... blendImage14.png: the second picture of a blend, mixed over the first:
// vector scenes with strong shapes (silhouettes, flowers, geometric art) that stay readable
// when only part of them shows through.

#include "tools/make_assets/Asset.h"
#include "tools/make_assets/BlendArt.h"
#include "tools/make_assets/BlendFamily.h"
#include "tools/make_assets/BlendLandscapes.h"

namespace {

using namespace blend;

constexpr Painter kPictures[] = {tree,      meadow,   bauhaus, moonNight,   lake,
                                 palmBeach, skyline,  flock,   butterflies, floatingHearts,
                                 lowPoly,   tropical, mandala, foggyForest};

static_assert(std::size(kPictures) == 14);

} // namespace

AssetList blendImageAssets() {
    return familyAssets("blendImage", kPictures, 1.5, 200);
}
