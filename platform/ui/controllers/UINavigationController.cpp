#include "platform/ui/controllers/UINavigationController.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/views/UIScreen.h"

#include <algorithm>

namespace {
constexpr UIViewAutoresizing kFill = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
// How far the lower screen moves while the upper one slides over it.
constexpr CGFloat kParallax = 0.3;

void moveTo(UIView& view, CGFloat x) {
    CGRect frame = view.frame();
    frame.origin.x = x;
    view.setFrame(frame);
}
} // namespace

UINavigationController::UINavigationController()
    : bar_(std::make_shared<UINavigationBar>(
          CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, UINavigationBar::kBarHeight))) {}

std::shared_ptr<UINavigationController>
UINavigationController::make(std::shared_ptr<UIViewController> rootViewController) {
    auto navigation = std::make_shared<UINavigationController>();
    navigation->pushViewController(std::move(rootViewController), false);
    return navigation;
}

std::shared_ptr<UIViewController> UINavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back();
}

void UINavigationController::loadView() {
    auto root = UIView::make(UIScreen::mainScreen()->bounds());
    root->setBackgroundColor(UIColor::whiteColor());
    contentView_ = UIView::make(root->bounds());
    contentView_->setAutoresizingMask(kFill);
    contentView_->setClipsToBounds(true);
    root->addSubview(contentView_);
    bar_->setFrame(CGRectMake(0, 0, root->bounds().size.width, UINavigationBar::kBarHeight));
    bar_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    root->addSubview(bar_);
    setView(root);
    if (auto top = topViewController()) placeChildView(top, nullptr, true);
    showTopItem();
}

void UINavigationController::pushViewController(std::shared_ptr<UIViewController> controller, bool animated) {
    if (!controller || std::find(stack_.begin(), stack_.end(), controller) != stack_.end()) return;
    finishTransition();
    auto from = topViewController();
    controller->setParentViewController(sharedFrom(this));
    stack_.push_back(controller);
    startTransition({from, controller, {}}, true, animated);
}

std::shared_ptr<UIViewController> UINavigationController::popViewControllerAnimated(bool animated) {
    if (stack_.size() < 2) return nullptr;
    auto popped = popToViewController(stack_[stack_.size() - 2], animated);
    return popped.empty() ? nullptr : popped.front();
}

std::vector<std::shared_ptr<UIViewController>>
UINavigationController::popToViewController(const std::shared_ptr<UIViewController>& controller,
                                            bool animated) {
    auto found = std::find(stack_.begin(), stack_.end(), controller);
    if (found == stack_.end() || *found == stack_.back()) return {};
    finishTransition();
    auto from = topViewController();
    std::vector<std::shared_ptr<UIViewController>> removed(found + 1, stack_.end());
    stack_.erase(found + 1, stack_.end());
    startTransition({from, controller, removed}, false, animated);
    return removed;
}

std::vector<std::shared_ptr<UIViewController>>
UINavigationController::popToRootViewControllerAnimated(bool animated) {
    if (stack_.empty()) return {};
    return popToViewController(stack_.front(), animated);
}

void UINavigationController::startTransition(Transition transition, bool push, bool animated) {
    if (!isViewLoaded()) {
        // Not on screen yet: only the stack changes.
        for (auto& controller : transition.removed)
            controller->setParentViewController(nullptr);
        return;
    }
    placeChildView(transition.to, transition.from, push);
    showTopItem();
    transition.sendsAppearance = isAppearing();
    transition.serial = nextSerial_++;
    if (transition.sendsAppearance) {
        if (transition.from) transition.from->beginAppearanceTransition(false, animated);
        transition.to->beginAppearanceTransition(true, animated);
    }
    transition_ = std::make_unique<Transition>(std::move(transition));
    if (!animated || !transition_->from) return finishTransition();
    slide(*transition_, push);
}

void UINavigationController::placeChildView(const std::shared_ptr<UIViewController>& to,
                                            const std::shared_ptr<UIViewController>& from, bool push) {
    auto toView = to->view();
    toView->setFrame(contentView_->bounds());
    toView->setAutoresizingMask(kFill);
    if (!push && from && from->isViewLoaded() && from->view()->superview() == contentView_)
        contentView_->insertSubviewBelowSubview(toView, *from->view());
    else
        contentView_->addSubview(toView);
}

void UINavigationController::slide(const Transition& transition, bool push) {
    auto toView = transition.to->view();
    auto fromView = transition.from->view();
    CGFloat width = contentView_->bounds().size.width;
    moveTo(*toView, push ? width : -width * kParallax);
    view()->setUserInteractionEnabled(false); // no taps on half-moved screens
    std::weak_ptr<UINavigationController> weak = sharedFrom(this);
    uint64_t serial = transition.serial;
    UIView::animateWithDuration(
        kSlideSeconds,
        [toView, fromView, width, push] {
            moveTo(*toView, 0);
            moveTo(*fromView, push ? -width * kParallax : width);
        },
        [weak, serial](bool) {
            auto self = weak.lock();
            if (self && self->transition_ && self->transition_->serial == serial) self->finishTransition();
        });
}

void UINavigationController::finishTransition() {
    if (!transition_) return;
    std::unique_ptr<Transition> transition = std::move(transition_);
    auto toView = transition->to->view();
    toView->animationTracks().clear();
    toView->setFrame(contentView_->bounds());
    if (transition->from && transition->from != transition->to && transition->from->isViewLoaded()) {
        auto fromView = transition->from->view();
        fromView->animationTracks().clear();
        fromView->removeFromSuperview();
        fromView->setFrame(contentView_->bounds());
    }
    view()->setUserInteractionEnabled(true);
    if (transition->sendsAppearance) {
        if (transition->from) transition->from->endAppearanceTransition();
        transition->to->endAppearanceTransition();
    }
    for (auto& controller : transition->removed)
        controller->setParentViewController(nullptr);
}

void UINavigationController::showTopItem() {
    auto top = topViewController();
    bar_->showItemOf(top);
}

void UINavigationController::appearanceWillChange(bool appearing, bool animated) {
    finishTransition();
    if (auto top = topViewController()) top->beginAppearanceTransition(appearing, animated);
}

void UINavigationController::appearanceDidChange(bool /*appeared*/) {
    if (auto top = topViewController()) top->endAppearanceTransition();
}
