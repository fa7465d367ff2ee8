#pragma once

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

#include <functional>
#include <memory>
#include <optional>

class UIImage;

// What the platform calls back once the picture is in the album (error empty) or could not be.
using UIImageSavedCompletion =
    std::function<void(std::shared_ptr<UIImage> image, std::optional<NSError> error, void* contextInfo)>;

// Saves the picture as a new JPEG in the photo album, off the main queue. Photo library access
// is asked for first when the user has not decided yet; refused access saves nothing. The
// completion, when given, runs on the main queue while its target (held weakly) lives; a null
// target always gets it.
void UIImageWriteToSavedPhotosAlbum(std::shared_ptr<UIImage> image, Id completionTarget,
                                    UIImageSavedCompletion completionSelector, void* contextInfo);
