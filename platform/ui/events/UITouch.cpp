#include "platform/ui/events/UITouch.h"

#include "platform/ui/views/UIView.h"

UITouch::UITouch(int64_t identifier, CGPoint windowPoint, int tapCount, double timestamp)
    : identifier_(identifier), location_(windowPoint), previous_(windowPoint),
      tapCount_(tapCount > 0 ? tapCount : 1), timestamp_(timestamp) {}

CGPoint UITouch::locationInView(const UIView* view) const {
    return convert(location_, view);
}

CGPoint UITouch::previousLocationInView(const UIView* view) const {
    return convert(previous_, view);
}

void UITouch::moveTo(CGPoint windowPoint, UITouchPhase phase, double timestamp) {
    previous_ = location_;
    location_ = windowPoint;
    phase_ = phase;
    timestamp_ = timestamp;
}

CGPoint UITouch::convert(CGPoint windowPoint, const UIView* view) const {
    return view ? view->convertPointFromView(windowPoint, nullptr) : windowPoint;
}
