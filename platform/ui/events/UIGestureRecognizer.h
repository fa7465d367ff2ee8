#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/graphics/CGGeometry.h"
#include "platform/ui/events/UIEvent.h"
#include "platform/ui/events/UITargetAction.h"
#include "platform/ui/events/UITouch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class UIView;
class UIGestureRecognizer;
class UIGestureRecognizerArena;

// Raw values as the platform numbers them.
enum class UIGestureRecognizerState : int {
    Possible = 0,
    Began = 1,
    Changed = 2,
    Ended = 3,
    Cancelled = 4,
    Failed = 5,
    Recognized = 3,
};

class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& /*gestureRecognizer*/) { return true; }
    virtual bool
    shouldRecognizeSimultaneouslyWithGestureRecognizer(UIGestureRecognizer& /*gestureRecognizer*/,
                                                       UIGestureRecognizer& /*other*/) {
        return false;
    }
};

// Watches the touches of its view (and the view's subviews) and reports a gesture to its
// targets on every state change to Began, Changed, Ended (Recognized) or Cancelled.
// Two recognizers act at once only when a delegate of either allows it.
class UIGestureRecognizer : public NSObject {
public:
    using Action = UITargetAction::Action;

    UIGestureRecognizer() = default;
    ~UIGestureRecognizer() override;

    // The target is held weakly; a null target always receives. The same target and selector
    // pair is kept once.
    void addTarget(const Id& target, Action action, const std::string& selector);
    // Calls target->method(recognizer) while the target lives; Arg is Id or a shared_ptr to
    // the recognizer class.
    template <class T, class Arg>
    void addTarget(const std::shared_ptr<T>& target, void (T::*method)(Arg), const std::string& selector) {
        std::weak_ptr<T> weak = target;
        addTarget(
            target,
            [weak, method](Id sender) {
                auto strong = weak.lock();
                if (!strong) return;
                ((*strong).*method)(std::dynamic_pointer_cast<typename Arg::element_type>(sender));
            },
            selector);
    }
    void removeTarget(const Id& target, const std::string& selector);
    std::vector<std::string> selectors() const;

    UIGestureRecognizerState state() const { return state_; }
    bool isEnabled() const { return enabled_; }
    // Disabling a recognizer in the middle of a gesture cancels it.
    void setEnabled(bool enabled);
    std::shared_ptr<UIView> view() const { return view_.lock(); }
    std::shared_ptr<UIGestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<UIGestureRecognizerDelegate> delegate) { delegate_ = std::move(delegate); }
    // While on (the default), a recognized gesture cancels the touches of the hit view.
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }

    // The centroid of the touches (or the last desktop gesture point); null view: window space.
    CGPoint locationInView(const UIView* view) const;
    size_t numberOfTouches() const { return touches_.size(); }

    // For the event dispatcher.
    void handleTouchesBegan(const UITouchSet& touches, const UIEvent& event);
    void handleTouchesMoved(const UITouchSet& touches, const UIEvent& event);
    void handleTouchesEnded(const UITouchSet& touches, const UIEvent& event);
    void handleTouchesCancelled(const UITouchSet& touches, const UIEvent& event);
    // Desktop gesture steps (wheel, touchpad); false when this kind of recognizer takes none.
    virtual bool pinchStep(CGPoint /*windowPoint*/, CGFloat /*factor*/) { return false; }
    virtual bool rotationStep(CGPoint /*windowPoint*/, CGFloat /*radians*/) { return false; }
    // The desktop gesture is over (the wheel has been quiet).
    virtual void endSteps() {}
    // After a finished or failed gesture with no touches left: back to Possible.
    void resetIfFinished();
    // Either recognizer's delegate allows both at once.
    bool canRecognizeSimultaneouslyWith(UIGestureRecognizer& other);
    bool isActive() const {
        return state_ == UIGestureRecognizerState::Began || state_ == UIGestureRecognizerState::Changed;
    }
    // Called by UIView::addGestureRecognizer.
    void attachToView(std::weak_ptr<UIView> view);
    // Called by the arena of the input this recognizer watches: it decides from now on whether
    // this recognizer may begin beside the gestures already running.
    void judgeIn(std::weak_ptr<UIGestureRecognizerArena> arena) { arena_ = std::move(arena); }
    // Ends in Failed unless already finished.
    void fail();

protected:
    // Began and Recognized may be refused (another gesture holds the touches): the state is
    // then Failed. Returns whether the new state took.
    bool setState(UIGestureRecognizerState state);
    virtual void reset() {}
    virtual void touchesBegan(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {}
    virtual void touchesMoved(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {}
    virtual void touchesEnded(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {}
    virtual void touchesCancelled(const UITouchSet& /*touches*/, const UIEvent& /*event*/);
    const UITouchSet& touches() const { return touches_; }
    // The centroid in window space.
    CGPoint touchCentroid() const;
    void setStepLocation(CGPoint windowPoint) { stepLocation_ = windowPoint; }
    static double now();

private:
    void sendActions();
    bool isFinished() const;
    // The delegate and the running gestures allow a start.
    bool mayBegin();
    void tellArena(void (UIGestureRecognizerArena::*change)(UIGestureRecognizer&));

    std::vector<UITargetAction> targets_;
    UIGestureRecognizerState state_ = UIGestureRecognizerState::Possible;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    std::weak_ptr<UIView> view_;
    std::weak_ptr<UIGestureRecognizerDelegate> delegate_;
    std::weak_ptr<UIGestureRecognizerArena> arena_;
    UITouchSet touches_;
    CGPoint stepLocation_;
};
