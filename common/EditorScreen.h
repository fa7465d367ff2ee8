#pragma once

#include "platform/graphics/UIImage.h"
#include "platform/ui/controllers/UIViewController.h"

#include <memory>

// What every editor shares: the picture it hands to the preview, the way it leaves (back, or on
// to the preview) and the save that stores a finished picture as a work and opens it there.
// An editor obtains its picture its own way, then calls saveWorkAndPreview.
class EditorScreen : public UIViewController {
public:
    // The picture just stored, for the preview.
    std::shared_ptr<UIImage> previeImage = UIImage::make();
    // Which way navigateOn leaves: back (pop) or on to the preview.
    bool isBackPress = false;

    // "segue_preview": the preview gets previeImage. Other segues are left alone.
    void prepareForSegue(const std::shared_ptr<UIStoryboardSegue>& segue, Id sender) override;

protected:
    // Pops this screen when isBackPress is set (nothing without a navigation controller),
    // otherwise performs "segue_preview".
    void navigateOn();
    // Writes the picture as a new work, then opens it on the preview: isFromHistory false,
    // previeImage, isBackPress false, navigateOn. A picture the encoder gives no data for ends
    // the save silently; a failed write prints the error as one line and shows the failure text
    // on the progress overlay. Neither failure changes anything else.
    void saveWorkAndPreview(const std::shared_ptr<UIImage>& picture);
};
