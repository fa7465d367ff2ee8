#pragma once

#include "platform/foundation/NSObject.h"

#include <map>
#include <memory>
#include <string>

class UIImagePickerController;

using UIImagePickerControllerInfoKey = std::string;
// The picture as the camera took it (a UIImage).
inline const UIImagePickerControllerInfoKey UIImagePickerControllerOriginalImage =
    "UIImagePickerControllerOriginalImage";
// The picture as the user cropped it, when the picker allows editing (a UIImage).
inline const UIImagePickerControllerInfoKey UIImagePickerControllerEditedImage =
    "UIImagePickerControllerEditedImage";
using UIImagePickerControllerInfo = std::map<UIImagePickerControllerInfoKey, Id>;

// Hears how a picker ended. Left alone, each of them dismisses the picker, as the platform does
// for a delegate that does not answer them.
class UIImagePickerControllerDelegate {
public:
    virtual ~UIImagePickerControllerDelegate() = default;

    // info lacks UIImagePickerControllerOriginalImage when the capture yielded no picture.
    virtual void didFinishPickingMediaWithInfo(const std::shared_ptr<UIImagePickerController>& picker,
                                               const UIImagePickerControllerInfo& info);
    virtual void imagePickerControllerDidCancel(const std::shared_ptr<UIImagePickerController>& picker);
};
