#include "platform/ui/collection/UIScrollView.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/events/UIPanGestureRecognizer.h"

#include <algorithm>
#include <cmath>

UIScrollView::UIScrollView(const CGRect& frame) : UIView(frame) {
    setClipsToBounds(true);
}

UIScrollView::~UIScrollView() = default;

void UIScrollView::didMoveToSuperview() {
    // The recognizer needs the view owned by a shared_ptr, which the constructor can't see.
    if (pan_) return;
    pan_ = std::make_shared<UIPanGestureRecognizer>();
    std::weak_ptr<UIScrollView> weak = sharedFrom(this);
    pan_->addTarget(
        nullptr,
        [weak](Id sender) {
            auto self = weak.lock();
            auto pan = std::dynamic_pointer_cast<UIPanGestureRecognizer>(sender);
            if (self && pan) self->handlePan(pan);
        },
        "handlePan:");
    pan_->setDelegate(sharedFrom(this));
    addGestureRecognizer(pan_);
}

void UIScrollView::setContentOffset(CGPoint offset) {
    CGRect current = bounds();
    if (current.origin == offset) return;
    setBounds({offset, current.size});
    contentOffsetDidChange();
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated) {
    if (!animated) return setContentOffset(offset);
    UIView::animateWithDuration(0.3, [this, offset] { setContentOffset(offset); });
}

void UIScrollView::setContentSize(CGSize size) {
    contentSize_ = size;
}

CGPoint UIScrollView::maximumContentOffset() const {
    CGSize visible = bounds().size;
    return {std::max<CGFloat>(0, contentSize_.width - visible.width),
            std::max<CGFloat>(0, contentSize_.height - visible.height)};
}

CGPoint UIScrollView::clampedContentOffset(CGPoint offset) const {
    CGPoint maximum = maximumContentOffset();
    return {std::clamp<CGFloat>(offset.x, 0, maximum.x), std::clamp<CGFloat>(offset.y, 0, maximum.y)};
}

bool UIScrollView::canScroll() const {
    CGPoint maximum = maximumContentOffset();
    return scrollEnabled_ && (maximum.x > 0 || maximum.y > 0);
}

bool UIScrollView::scrollWheel(CGFloat dx, CGFloat dy) {
    if (!canScroll()) return false;
    CGFloat deltaX = dx * kPointsPerNotch, deltaY = -dy * kPointsPerNotch;
    CGPoint maximum = maximumContentOffset();
    if (maximum.y <= 0 && deltaX == 0) std::swap(deltaX, deltaY);
    CGPoint before = contentOffset();
    setContentOffset(clampedContentOffset({before.x + deltaX, before.y + deltaY}));
    return contentOffset() != before;
}

bool UIScrollView::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    // Where nothing can scroll, a drag stays with the views inside.
    return &recognizer != pan_.get() || canScroll();
}

void UIScrollView::handlePan(const std::shared_ptr<UIPanGestureRecognizer>& pan) {
    switch (pan->state()) {
    case UIGestureRecognizerState::Began:
        dragging_ = true;
        dragStartOffset_ = contentOffset();
        break;
    case UIGestureRecognizerState::Changed: {
        CGPoint moved = pan->translationInView(this);
        setContentOffset(clampedContentOffset({dragStartOffset_.x - moved.x, dragStartOffset_.y - moved.y}));
        break;
    }
    default:
        dragging_ = false;
        break;
    }
}
