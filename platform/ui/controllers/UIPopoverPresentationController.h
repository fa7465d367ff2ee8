#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/graphics/CGGeometry.h"

#include <memory>

class UIView;

// Where a sheet would point when shown as a popover. The desktop shows sheets as centred
// cards, so the anchor is kept but not used.
class UIPopoverPresentationController : public NSObject {
public:
    std::shared_ptr<UIView> sourceView() const { return sourceView_.lock(); }
    void setSourceView(const std::shared_ptr<UIView>& view) { sourceView_ = view; }
    CGRect sourceRect() const { return sourceRect_; }
    void setSourceRect(const CGRect& rect) { sourceRect_ = rect; }

private:
    std::weak_ptr<UIView> sourceView_;
    CGRect sourceRect_{};
};
