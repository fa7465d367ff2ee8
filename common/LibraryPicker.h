#pragma once

#include "platform/graphics/UIImage.h"
#include "platform/picker/UIImagePickerControllerDelegate.h"

#include <memory>

class UIViewController;

// The photo library's picker with editing allowed (the user frames a square of the photo),
// reporting to the delegate, presented over the screen, animated.
void presentEditingLibraryPicker(UIViewController& screen,
                                 const std::shared_ptr<UIImagePickerControllerDelegate>& delegate);

// The picture a picker's info holds under key; null when it holds none.
std::shared_ptr<UIImage> pickedImage(const UIImagePickerControllerInfo& info,
                                     const UIImagePickerControllerInfoKey& key);
