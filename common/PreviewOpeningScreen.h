#pragma once

#include "platform/graphics/UIImage.h"
#include "platform/ui/controllers/UIViewController.h"

#include <memory>

// A screen that opens a picture on the preview or goes back: the editors and the gallery. It
// holds the picture it hands to the preview and the way it leaves.
class PreviewOpeningScreen : public UIViewController {
public:
    // The picture the preview is given.
    std::shared_ptr<UIImage> previeImage = UIImage::make();
    // Which way navigateOn leaves: back (pop) or on to the preview.
    bool isBackPress = false;

    // Pops this screen when isBackPress is set (nothing without a navigation controller),
    // otherwise performs "segue_preview".
    void navigateOn();
    // The back button: sets isBackPress and leaves through navigateOn.
    void btnBack(Id sender);
    // "segue_preview": the preview gets previeImage. Other segues are left alone.
    void prepareForSegue(const std::shared_ptr<UIStoryboardSegue>& segue, Id sender) override;
};
