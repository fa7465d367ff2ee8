#pragma once

#include "platform/foundation/NSUserDefaults.h"
#include "platform/graphics/UIImage.h"
#include "platform/ui/views/UIColor.h"

#include <cstdint>
#include <memory>

// Shared by several screens. The running application's standard defaults; the three below are
// made once, on first use, from any thread.
NSUserDefaults& userDefaults();
const UIColor& themeColor();
const UIColor& navigationBarColor();
// The bundle's "placeholder" image; null when the resource is missing.
const std::shared_ptr<UIImage>& placeholderImage();

// What the photo picker picks for: 0 one photo for the cartoon editor, 1 collage, 2 shape.
// Written on the main queue only.
inline int64_t selectedTool = 0;
// True while the preview shows a work opened from the gallery. Main queue only.
inline bool isFromHistory = false;
