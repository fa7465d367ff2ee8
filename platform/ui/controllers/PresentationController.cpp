#include "platform/ui/controllers/PresentationController.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/controllers/UIViewController.h"

namespace {

std::shared_ptr<UIView> rootOf(std::shared_ptr<UIView> view) {
    while (auto parent = view->superview())
        view = parent;
    return view;
}

constexpr UIViewAutoresizing kFill = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;

} // namespace

PresentationController::PresentationController(const std::shared_ptr<UIViewController>& presenting,
                                               std::shared_ptr<UIViewController> presented)
    : presenting_(presenting), presented_(std::move(presented)) {}

bool PresentationController::fades() const {
    return presented_->modalTransitionStyle() == UIModalTransitionStyle::CrossDissolve;
}

CGRect PresentationController::offscreenFrame() const {
    CGRect bounds = container_->bounds();
    return CGRectMake(0, bounds.size.height, bounds.size.width, bounds.size.height);
}

void PresentationController::present(bool animated, std::function<void()> onShown) {
    auto presenting = presenting_.lock();
    auto root = rootOf(presenting->view());
    container_ = UIView::make(root->bounds());
    container_->setAutoresizingMask(kFill);
    root->addSubview(container_);

    auto view = presented_->view();
    view->setFrame(container_->bounds());
    view->setAutoresizingMask(kFill);
    container_->addSubview(view);

    presented_->beginAppearanceTransition(true, animated);
    auto finish = [presented = presented_, onShown = std::move(onShown)](bool) {
        presented->endAppearanceTransition();
        if (onShown) onShown();
    };
    if (!animated) {
        DispatchQueue::main()->async([finish] { finish(true); });
        return;
    }
    if (fades()) {
        view->setAlpha(0);
        UIView::animateWithDuration(
            kFadeSeconds, [view] { view->setAlpha(1); }, finish);
    } else {
        CGRect shown = view->frame();
        view->setFrame(offscreenFrame());
        UIView::animateWithDuration(
            kSlideSeconds, [view, shown] { view->setFrame(shown); }, finish);
    }
}

void PresentationController::dismiss(bool animated, std::function<void()> onGone) {
    if (dismissing_) return;
    dismissing_ = true;
    presented_->beginAppearanceTransition(false, animated);
    auto finish = [presented = presented_, container = container_, onGone = std::move(onGone)](bool) {
        container->removeFromSuperview();
        presented->endAppearanceTransition();
        if (onGone) onGone();
    };
    if (!animated) {
        DispatchQueue::main()->async([finish] { finish(true); });
        return;
    }
    auto view = presented_->view();
    if (fades()) {
        UIView::animateWithDuration(
            kFadeSeconds, [view] { view->setAlpha(0); }, finish);
    } else {
        CGRect gone = offscreenFrame();
        UIView::animateWithDuration(
            kSlideSeconds, [view, gone] { view->setFrame(gone); }, finish);
    }
}
