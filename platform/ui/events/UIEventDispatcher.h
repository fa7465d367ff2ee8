#pragma once

#include "platform/ui/events/UIEvent.h"
#include "platform/ui/views/UIView.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class UIGestureRecognizer;
class UIGestureRecognizerArena;

// The one way input enters a view tree. Hosts feed it window points (in points):
//   mouse button / finger  -> touchBegan / touchMoved / touchEnded (a click is a tap,
//                             a drag a pan; pass the host's click count as tapCount)
//   wheel                  -> pinch steps (each notch multiplies the scale by kWheelPinchFactor),
//                             or scrollWheel of the views when no pinch recognizer is there
//   Shift + wheel          -> rotation steps (kWheelRotation radians per notch)
//   touchpad multigesture  -> pinch and rotation steps together
// Touches go first to the gesture recognizers of the hit view and its ancestors, then to the
// hit view; a recognized gesture cancels the view's touches. Each dispatcher judges its
// gestures in an arena of its own. Main thread only.
class UIEventDispatcher {
public:
    static constexpr CGFloat kWheelPinchFactor = 1.1;
    static constexpr CGFloat kWheelRotation = 0.0872664626; // 5 degrees
    // A touchpad pinch's distance change (in units of the pad's diagonal) to scale factor.
    static constexpr CGFloat kMultigesturePinchGain = 2.5;
    // Wheel and touchpad gestures end after this long without a step.
    static constexpr double kStepQuietSeconds = 0.3;

    explicit UIEventDispatcher(std::weak_ptr<UIView> root = {});
    ~UIEventDispatcher();
    UIEventDispatcher(const UIEventDispatcher&) = delete;
    UIEventDispatcher& operator=(const UIEventDispatcher&) = delete;
    void setRoot(std::weak_ptr<UIView> root) { root_ = std::move(root); }

    void touchBegan(int64_t touchId, CGPoint windowPoint, int tapCount = 1);
    void touchMoved(int64_t touchId, CGPoint windowPoint);
    void touchEnded(int64_t touchId, CGPoint windowPoint);
    void touchCancelled(int64_t touchId);
    void cancelAllTouches();
    bool hasTouches() const { return !touches_.empty(); }

    // dx, dy in notches (positive dy: away from the user, zooming in).
    void wheel(CGPoint windowPoint, CGFloat dx, CGFloat dy, bool shift);
    // dTheta in radians (clockwise on screen positive); dDist as the host reports it.
    void multigesture(CGPoint windowPoint, CGFloat dTheta, CGFloat dDist);
    void pinchStep(CGPoint windowPoint, CGFloat factor);
    void rotationStep(CGPoint windowPoint, CGFloat radians);
    // Ends a wheel or touchpad gesture now instead of after the quiet time.
    void endSteps();
    // Two clicks in a row at one point.
    void doubleClick(CGPoint windowPoint);

private:
    using Recognizers = std::vector<std::shared_ptr<UIGestureRecognizer>>;
    UIEvent makeEvent() const;
    UITouchSet allTouches() const;
    void startSequence(CGPoint windowPoint);
    void endSequence();
    void cancelViewTouchesIfRecognized(const UIEvent& event);
    Recognizers recognizersFor(const std::shared_ptr<UIView>& hit) const;
    template <class Kind> Recognizers stepRecognizersAt(CGPoint windowPoint) const;
    void armStepTimer();
    static double now();

    std::weak_ptr<UIView> root_;
    std::shared_ptr<UIGestureRecognizerArena> arena_;
    std::map<int64_t, std::shared_ptr<UITouch>> touches_;
    std::shared_ptr<UIView> hitView_;
    Recognizers recognizers_;
    bool viewTouchesCancelled_ = false;
    Recognizers stepRecognizers_;
    std::shared_ptr<uint64_t> stepGeneration_ = std::make_shared<uint64_t>(0);
};
