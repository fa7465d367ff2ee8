#pragma once

#include "platform/graphics/UIImage.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/picker/UIImagePickerControllerDelegate.h"

#include <memory>
#include <vector>

// Behaves as the application's screens do: dismisses the picker on either outcome, and keeps
// what it heard.
class RecordingPickerDelegate : public UIImagePickerControllerDelegate {
public:
    void didFinishPickingMediaWithInfo(const std::shared_ptr<UIImagePickerController>& picker,
                                       const UIImagePickerControllerInfo& info) override {
        infos.push_back(info);
        picker->dismissViewControllerAnimated(true);
    }
    void imagePickerControllerDidCancel(const std::shared_ptr<UIImagePickerController>& picker) override {
        ++cancels;
        picker->dismissViewControllerAnimated(true);
    }

    // The image under key in the info at index; null when it is not there.
    std::shared_ptr<UIImage> image(size_t index, const UIImagePickerControllerInfoKey& key) const {
        if (index >= infos.size()) return nullptr;
        auto entry = infos[index].find(key);
        return entry == infos[index].end() ? nullptr : std::dynamic_pointer_cast<UIImage>(entry->second);
    }

    std::vector<UIImagePickerControllerInfo> infos;
    int cancels = 0;
};
