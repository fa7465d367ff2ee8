#pragma once

#include "platform/graphics/CGGeometry.h"

#include <functional>
#include <memory>

class UIView;
class UIViewController;

// Puts a presented controller's view over the whole screen and takes it away again: a
// full-screen container on the root of the presenting view's tree (it takes every touch),
// a slide up or a fade in and out, and the presented controller's appearance calls.
class PresentationController {
public:
    PresentationController(const std::shared_ptr<UIViewController>& presenting,
                           std::shared_ptr<UIViewController> presented);

    // onShown runs on the main queue once the view is in place.
    void present(bool animated, std::function<void()> onShown);
    // onGone runs on the main queue once the view has left; only the first call counts.
    void dismiss(bool animated, std::function<void()> onGone);
    bool isDismissing() const { return dismissing_; }

    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kFadeSeconds = 0.2;

private:
    CGRect offscreenFrame() const;
    bool fades() const;

    std::weak_ptr<UIViewController> presenting_;
    std::shared_ptr<UIViewController> presented_;
    std::shared_ptr<UIView> container_;
    bool dismissing_ = false;
};
