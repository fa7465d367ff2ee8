#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/graphics/CGGeometry.h"

#include <cstdint>
#include <memory>
#include <vector>

class UIView;

enum class UITouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

// One finger (or the mouse) from down to up. Points are kept in window space.
class UITouch : public NSObject {
public:
    UITouch(int64_t identifier, CGPoint windowPoint, int tapCount, double timestamp);

    int64_t identifier() const { return identifier_; }
    UITouchPhase phase() const { return phase_; }
    // Clicks counted by the host (2 for the second press of a double click); 1 otherwise.
    int tapCount() const { return tapCount_; }
    // Seconds on the DispatchClock's monotonic scale.
    double timestamp() const { return timestamp_; }
    // The view hit when the touch began.
    std::shared_ptr<UIView> view() const { return view_.lock(); }

    // A null view means window space.
    CGPoint locationInView(const UIView* view) const;
    CGPoint previousLocationInView(const UIView* view) const;
    CGPoint windowLocation() const { return location_; }

    // For the event dispatcher.
    void moveTo(CGPoint windowPoint, UITouchPhase phase, double timestamp);
    void setView(const std::shared_ptr<UIView>& view) { view_ = view; }

private:
    CGPoint convert(CGPoint windowPoint, const UIView* view) const;

    int64_t identifier_;
    CGPoint location_;
    CGPoint previous_;
    int tapCount_;
    double timestamp_;
    UITouchPhase phase_ = UITouchPhase::Began;
    std::weak_ptr<UIView> view_;
};

using UITouchSet = std::vector<std::shared_ptr<UITouch>>;
