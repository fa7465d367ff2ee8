#pragma once

#include "tools/make_assets/Asset.h"

#include <cstdint>
#include <span>
#include <string>

namespace blend {

// Every blend picture is a square of this many pixels.
constexpr int kPictureSize = 1080;

using Painter = void (*)(Canvas&);

// <prefix>1.png, <prefix>2.png ...: each picture grained with its own seed (firstSeed, then
// one more for each picture), so the family is the same on every run.
AssetList familyAssets(const std::string& prefix, std::span<const Painter> pictures, double grain,
                       uint64_t firstSeed);

} // namespace blend
