#pragma once

#include "platform/ui/events/UIGestureRecognizer.h"
#include "platform/ui/views/UIView.h"

#include <memory>

struct UIEdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;
    bool operator==(const UIEdgeInsets&) const = default;
};

inline constexpr UIEdgeInsets UIEdgeInsetsMake(CGFloat top, CGFloat left, CGFloat bottom, CGFloat right) {
    return {top, left, bottom, right};
}
inline constexpr UIEdgeInsets UIEdgeInsetsZero{};

class UIPanGestureRecognizer;

// A view whose bounds origin (the content offset) moves over a larger content. The user
// scrolls by dragging (a pan recognizer of its own) or with the wheel; both stop at the
// content's edges. No momentum, no bounce.
class UIScrollView : public UIView, public UIGestureRecognizerDelegate {
public:
    explicit UIScrollView(const CGRect& frame = CGRectZero);
    ~UIScrollView() override;

    CGPoint contentOffset() const { return bounds().origin; }
    // As given, not clamped; user scrolling keeps within the content.
    void setContentOffset(CGPoint offset);
    void setContentOffset(CGPoint offset, bool animated);
    CGSize contentSize() const { return contentSize_; }
    void setContentSize(CGSize size);
    // The largest offset that still shows content in each direction (never negative).
    CGPoint maximumContentOffset() const;
    CGPoint clampedContentOffset(CGPoint offset) const;

    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isDragging() const { return dragging_; }

    // Moves the content by the wheel (notches; positive dy is away from the user). A view
    // that only scrolls sideways takes the vertical wheel sideways. Returns whether it moved.
    bool scrollWheel(CGFloat dx, CGFloat dy) override;
    static constexpr CGFloat kPointsPerNotch = 40;
    std::shared_ptr<UIPanGestureRecognizer> panGestureRecognizer() const { return pan_; }

    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

protected:
    void didMoveToSuperview() override;
    // After every change of the offset.
    virtual void contentOffsetDidChange() {}

private:
    void handlePan(const std::shared_ptr<UIPanGestureRecognizer>& pan);
    bool canScroll() const;

    CGSize contentSize_;
    bool scrollEnabled_ = true;
    bool dragging_ = false;
    CGPoint dragStartOffset_;
    std::shared_ptr<UIPanGestureRecognizer> pan_;
};
