#pragma once

#include "platform/foundation/NSURL.h"
#include "platform/graphics/UIImage.h"
#include "platform/ui/controllers/UIPopoverPresentationController.h"
#include "platform/ui/controllers/UIViewController.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

// What can be shared: pictures, text and links.
using UIActivityItem = std::variant<std::shared_ptr<UIImage>, std::string, NSURL>;

// The share sheet: a centred card over the dimmed screen with the platform's own
// activities for the items it was given (no activities of the app's own): "Save to
// Folder…" (pictures, into the pictures folder), "Copy" (text and links, else the first
// picture), "Open in Viewer" (the first picture) and "Cancel". Any choice closes the sheet;
// what the user did is not reported.
class UIActivityViewController : public UIViewController {
public:
    static constexpr const char* kSaveTitle = "Save to Folder\u2026";
    static constexpr const char* kCopyTitle = "Copy";
    static constexpr const char* kOpenTitle = "Open in Viewer";
    static constexpr const char* kCancelTitle = "Cancel";

    explicit UIActivityViewController(std::vector<UIActivityItem> activityItems);
    static std::shared_ptr<UIActivityViewController> make(std::vector<UIActivityItem> activityItems);

    const std::vector<UIActivityItem>& activityItems() const { return items_; }
    // Always there on the desktop; its anchor is recorded, not used.
    std::shared_ptr<UIPopoverPresentationController> popoverPresentationController() const {
        return popover_;
    }
    // The titles of the buttons the sheet shows, in order.
    std::vector<std::string> activityTitles() const;

    // The activities; each returns whether it did its work.
    bool saveToFolder() const;
    bool copyToClipboard() const;
    bool openInViewer() const;

    void loadView() override;

private:
    std::vector<std::shared_ptr<UIImage>> images() const;
    std::vector<std::string> texts() const;
    void choose(bool (UIActivityViewController::*activity)() const);

    std::vector<UIActivityItem> items_;
    std::shared_ptr<UIPopoverPresentationController> popover_;
    bool chosen_ = false;
};
