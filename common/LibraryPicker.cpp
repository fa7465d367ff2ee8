#include "common/LibraryPicker.h"

#include "platform/picker/UIImagePickerController.h"

void presentEditingLibraryPicker(UIViewController& screen,
                                 const std::shared_ptr<UIImagePickerControllerDelegate>& delegate) {
    auto picker = std::make_shared<UIImagePickerController>();
    picker->setDelegate(delegate);
    picker->setAllowsEditing(true);
    picker->setSourceType(UIImagePickerControllerSourceType::PhotoLibrary);
    screen.presentViewController(picker, true);
}

std::shared_ptr<UIImage> pickedImage(const UIImagePickerControllerInfo& info,
                                     const UIImagePickerControllerInfoKey& key) {
    const auto entry = info.find(key);
    return entry == info.end() ? nullptr : std::dynamic_pointer_cast<UIImage>(entry->second);
}
