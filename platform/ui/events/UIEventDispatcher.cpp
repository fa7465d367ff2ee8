#include "platform/ui/events/UIEventDispatcher.h"

#include "platform/dispatch/DispatchClock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/events/UIGestureRecognizerArena.h"
#include "platform/ui/events/UIPinchGestureRecognizer.h"
#include "platform/ui/events/UIRotationGestureRecognizer.h"
#include "platform/ui/events/UITapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int64_t kDoubleClickTouch = -2;

bool isFinishedOrRunning(const UIGestureRecognizer& r) {
    return r.isActive() || r.state() == UIGestureRecognizerState::Ended;
}

// The nearest view at or above the view that keeps its taps (a control).
UIView* enclosingTapKeeper(UIView* view) {
    for (; view; view = view->superview().get())
        if (view->keepsTapsFromAncestors()) return view;
    return nullptr;
}

} // namespace

UIEventDispatcher::UIEventDispatcher(std::weak_ptr<UIView> root)
    : root_(std::move(root)), arena_(std::make_shared<UIGestureRecognizerArena>()) {}

UIEventDispatcher::~UIEventDispatcher() = default;

double UIEventDispatcher::now() {
    return double(DispatchClock::current()->monotonicNanos()) / 1e9;
}

UITouchSet UIEventDispatcher::allTouches() const {
    UITouchSet all;
    for (auto& [id, touch] : touches_)
        all.push_back(touch);
    return all;
}

UIEvent UIEventDispatcher::makeEvent() const {
    return UIEvent(now(), allTouches());
}

// Recognizers of the hit view and its ancestors, nearest first. A tap above a view that keeps
// its taps (a control) is left out, so that tapping a button inside a tappable view presses
// the button.
UIEventDispatcher::Recognizers UIEventDispatcher::recognizersFor(const std::shared_ptr<UIView>& hit) const {
    Recognizers found;
    UIView* keeper = enclosingTapKeeper(hit.get());
    for (auto view = hit; view; view = view->superview()) {
        const bool aboveKeeper = keeper && view.get() != keeper && keeper->isDescendantOfView(*view);
        for (auto& recognizer : view->gestureRecognizers()) {
            if (!recognizer->isEnabled()) continue;
            if (aboveKeeper && dynamic_cast<UITapGestureRecognizer*>(recognizer.get())) continue;
            found.push_back(recognizer);
        }
    }
    return found;
}

// MARK: Touches

void UIEventDispatcher::startSequence(CGPoint windowPoint) {
    auto root = root_.lock();
    hitView_ = root ? root->hitTest(windowPoint, nullptr) : nullptr;
    recognizers_ = recognizersFor(hitView_);
    viewTouchesCancelled_ = false;
    arena_->addParticipants(recognizers_);
}

void UIEventDispatcher::endSequence() {
    for (auto& recognizer : recognizers_)
        recognizer->resetIfFinished();
    arena_->removeParticipants(recognizers_);
    recognizers_.clear();
    hitView_.reset();
}

void UIEventDispatcher::cancelViewTouchesIfRecognized(const UIEvent& event) {
    if (viewTouchesCancelled_ || !hitView_) return;
    auto recognized = [](auto& r) { return r->cancelsTouchesInView() && isFinishedOrRunning(*r); };
    if (std::none_of(recognizers_.begin(), recognizers_.end(), recognized)) return;
    viewTouchesCancelled_ = true;
    hitView_->touchesCancelled(allTouches(), event);
}

void UIEventDispatcher::touchBegan(int64_t touchId, CGPoint windowPoint, int tapCount) {
    if (touches_.count(touchId)) touchCancelled(touchId);
    if (touches_.empty()) startSequence(windowPoint);
    auto touch = std::make_shared<UITouch>(touchId, windowPoint, tapCount, now());
    touch->setView(hitView_);
    touches_[touchId] = touch;
    const UIEvent event = makeEvent();
    for (auto& recognizer : Recognizers(recognizers_))
        recognizer->handleTouchesBegan({touch}, event);
    cancelViewTouchesIfRecognized(event);
    if (hitView_ && !viewTouchesCancelled_) hitView_->touchesBegan({touch}, event);
}

void UIEventDispatcher::touchMoved(int64_t touchId, CGPoint windowPoint) {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) return;
    auto touch = it->second;
    if (touch->windowLocation() == windowPoint) return;
    touch->moveTo(windowPoint, UITouchPhase::Moved, now());
    const UIEvent event = makeEvent();
    for (auto& recognizer : Recognizers(recognizers_))
        recognizer->handleTouchesMoved({touch}, event);
    cancelViewTouchesIfRecognized(event);
    if (hitView_ && !viewTouchesCancelled_) hitView_->touchesMoved({touch}, event);
}

void UIEventDispatcher::touchEnded(int64_t touchId, CGPoint windowPoint) {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) return;
    auto touch = it->second;
    touch->moveTo(windowPoint, UITouchPhase::Ended, now());
    const UIEvent event = makeEvent();
    for (auto& recognizer : Recognizers(recognizers_))
        recognizer->handleTouchesEnded({touch}, event);
    cancelViewTouchesIfRecognized(event);
    if (hitView_ && !viewTouchesCancelled_) hitView_->touchesEnded({touch}, event);
    touches_.erase(touchId);
    if (touches_.empty()) endSequence();
}

void UIEventDispatcher::touchCancelled(int64_t touchId) {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) return;
    auto touch = it->second;
    touch->moveTo(touch->windowLocation(), UITouchPhase::Cancelled, now());
    const UIEvent event = makeEvent();
    for (auto& recognizer : Recognizers(recognizers_))
        recognizer->handleTouchesCancelled({touch}, event);
    if (hitView_ && !viewTouchesCancelled_) hitView_->touchesCancelled({touch}, event);
    touches_.erase(touchId);
    if (touches_.empty()) endSequence();
}

void UIEventDispatcher::cancelAllTouches() {
    std::vector<int64_t> ids;
    for (auto& [id, touch] : touches_)
        ids.push_back(id);
    for (int64_t id : ids)
        touchCancelled(id);
}

void UIEventDispatcher::doubleClick(CGPoint windowPoint) {
    touchBegan(kDoubleClickTouch, windowPoint, 1);
    touchEnded(kDoubleClickTouch, windowPoint);
    touchBegan(kDoubleClickTouch, windowPoint, 2);
    touchEnded(kDoubleClickTouch, windowPoint);
}

// MARK: Wheel and touchpad steps

template <class Kind>
UIEventDispatcher::Recognizers UIEventDispatcher::stepRecognizersAt(CGPoint windowPoint) const {
    Recognizers found;
    // A gesture under way keeps its recognizers wherever the pointer goes.
    for (auto& r : stepRecognizers_)
        if (dynamic_cast<Kind*>(r.get())) found.push_back(r);
    if (!found.empty()) return found;
    auto root = root_.lock();
    auto hit = root ? root->hitTest(windowPoint, nullptr) : nullptr;
    for (auto& r : recognizersFor(hit))
        if (dynamic_cast<Kind*>(r.get())) found.push_back(r);
    return found;
}

void UIEventDispatcher::pinchStep(CGPoint windowPoint, CGFloat factor) {
    auto found = stepRecognizersAt<UIPinchGestureRecognizer>(windowPoint);
    if (found.empty() || factor <= 0) return;
    arena_->addParticipants(found);
    for (auto& r : found) {
        if (std::find(stepRecognizers_.begin(), stepRecognizers_.end(), r) == stepRecognizers_.end())
            stepRecognizers_.push_back(r);
        r->pinchStep(windowPoint, factor);
    }
    armStepTimer();
}

void UIEventDispatcher::rotationStep(CGPoint windowPoint, CGFloat radians) {
    auto found = stepRecognizersAt<UIRotationGestureRecognizer>(windowPoint);
    if (found.empty()) return;
    arena_->addParticipants(found);
    for (auto& r : found) {
        if (std::find(stepRecognizers_.begin(), stepRecognizers_.end(), r) == stepRecognizers_.end())
            stepRecognizers_.push_back(r);
        r->rotationStep(windowPoint, radians);
    }
    armStepTimer();
}

void UIEventDispatcher::endSteps() {
    ++*stepGeneration_;
    auto recognizers = std::move(stepRecognizers_);
    stepRecognizers_.clear();
    for (auto& r : recognizers)
        r->endSteps();
    arena_->removeParticipants(recognizers);
}

void UIEventDispatcher::armStepTimer() {
    const uint64_t generation = ++*stepGeneration_;
    std::weak_ptr<uint64_t> alive = stepGeneration_;
    DispatchQueue::main()->asyncAfter(DispatchTime::now() + kStepQuietSeconds, [this, alive, generation] {
        auto current = alive.lock();
        if (current && *current == generation) endSteps();
    });
}

void UIEventDispatcher::wheel(CGPoint windowPoint, CGFloat dx, CGFloat dy, bool shift) {
    if (dx == 0 && dy == 0) return;
    const bool rotating = shift;
    const bool takes = rotating ? !stepRecognizersAt<UIRotationGestureRecognizer>(windowPoint).empty()
                                : !stepRecognizersAt<UIPinchGestureRecognizer>(windowPoint).empty();
    if (takes) {
        if (rotating)
            rotationStep(windowPoint, dy * kWheelRotation);
        else
            pinchStep(windowPoint, std::pow(kWheelPinchFactor, dy));
        return;
    }
    auto root = root_.lock();
    for (auto view = root ? root->hitTest(windowPoint, nullptr) : nullptr; view; view = view->superview())
        if (view->scrollWheel(dx, dy)) return;
}

void UIEventDispatcher::multigesture(CGPoint windowPoint, CGFloat dTheta, CGFloat dDist) {
    const CGFloat factor = std::max<CGFloat>(0.05, 1 + dDist * kMultigesturePinchGain);
    if (factor != 1) pinchStep(windowPoint, factor);
    if (dTheta != 0) rotationStep(windowPoint, dTheta);
}
