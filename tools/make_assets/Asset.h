#pragma once

#include "tools/make_assets/Canvas.h"

#include <functional>
#include <string>
#include <vector>

// One file of the bundle and the function that draws it.
struct Asset {
    std::string fileName; // ".jpg" is written as JPEG, anything else as PNG
    std::function<Canvas()> draw;
};

using AssetList = std::vector<Asset>;

// The families, one file pair each.
AssetList placeholderAssets();
AssetList backgroundAssets();      // bg_0.jpg ... bg_34.jpg
AssetList blendBackgroundAssets(); // blendBG1.png ... blendBG14.png
AssetList blendImageAssets();      // blendImage1.png ... blendImage14.png
AssetList shapeAssets();           // shape_0.png ... shape_29.png
AssetList iconAssets();            // icon_*.png
AssetList appIconAssets();         // AppIcon.png, the application's own
