#include "common/ShareSheet.h"

#include "platform/ui/controllers/UIViewController.h"

namespace {

constexpr CGFloat kAnchorHeight = 300;

} // namespace

void presentShareSheet(UIViewController& screen, std::vector<UIActivityItem> items) {
    auto sheet = UIActivityViewController::make(std::move(items));
    if (auto popover = sheet->popoverPresentationController()) {
        popover->setSourceView(screen.view());
        popover->setSourceRect(CGRectMake(0, 0, screen.view()->frame().size.width, kAnchorHeight));
    }
    screen.presentViewController(sheet, true);
}
