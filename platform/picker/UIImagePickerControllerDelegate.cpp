#include "platform/picker/UIImagePickerControllerDelegate.h"

#include "platform/picker/UIImagePickerController.h"

void UIImagePickerControllerDelegate::didFinishPickingMediaWithInfo(
    const std::shared_ptr<UIImagePickerController>& picker, const UIImagePickerControllerInfo& /*info*/) {
    picker->dismissViewControllerAnimated(true);
}

void UIImagePickerControllerDelegate::imagePickerControllerDidCancel(
    const std::shared_ptr<UIImagePickerController>& picker) {
    picker->dismissViewControllerAnimated(true);
}
