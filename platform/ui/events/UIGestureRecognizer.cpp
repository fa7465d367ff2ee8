#include "platform/ui/events/UIGestureRecognizer.h"

#include "platform/dispatch/DispatchClock.h"
#include "platform/ui/events/UIGestureRecognizerArena.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>

UIGestureRecognizer::~UIGestureRecognizer() {
    tellArena(&UIGestureRecognizerArena::forget);
}

void UIGestureRecognizer::addTarget(const Id& target, Action action, const std::string& selector) {
    if (!action) return;
    for (const auto& entry : targets_)
        if (entry.isFor(target, selector)) return;
    targets_.emplace_back(target, selector, std::move(action));
}

void UIGestureRecognizer::removeTarget(const Id& target, const std::string& selector) {
    std::erase_if(targets_, [&](const UITargetAction& entry) { return entry.matches(target, selector); });
}

std::vector<std::string> UIGestureRecognizer::selectors() const {
    std::vector<std::string> out;
    for (const auto& entry : targets_)
        out.push_back(entry.selector());
    return out;
}

void UIGestureRecognizer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) return;
    if (isActive())
        setState(UIGestureRecognizerState::Cancelled);
    else if (state_ == UIGestureRecognizerState::Possible)
        state_ = UIGestureRecognizerState::Failed;
    touches_.clear();
    resetIfFinished();
}

CGPoint UIGestureRecognizer::locationInView(const UIView* view) const {
    const CGPoint windowPoint = touches_.empty() ? stepLocation_ : touchCentroid();
    return view ? view->convertPointFromView(windowPoint, nullptr) : windowPoint;
}

CGPoint UIGestureRecognizer::touchCentroid() const {
    if (touches_.empty()) return stepLocation_;
    CGPoint sum;
    for (const auto& touch : touches_) {
        sum.x += touch->windowLocation().x;
        sum.y += touch->windowLocation().y;
    }
    return {sum.x / double(touches_.size()), sum.y / double(touches_.size())};
}

double UIGestureRecognizer::now() {
    return double(DispatchClock::current()->monotonicNanos()) / 1e9;
}

// MARK: Input from the dispatcher

void UIGestureRecognizer::handleTouchesBegan(const UITouchSet& touches, const UIEvent& event) {
    if (!enabled_) return;
    touches_.insert(touches_.end(), touches.begin(), touches.end());
    stepLocation_ = touchCentroid();
    touchesBegan(touches, event);
}

void UIGestureRecognizer::handleTouchesMoved(const UITouchSet& touches, const UIEvent& event) {
    if (!enabled_) return;
    stepLocation_ = touchCentroid();
    touchesMoved(touches, event);
}

void UIGestureRecognizer::handleTouchesEnded(const UITouchSet& touches, const UIEvent& event) {
    if (!enabled_) return;
    stepLocation_ = touchCentroid();
    touchesEnded(touches, event);
    std::erase_if(touches_,
                  [&](auto& t) { return std::find(touches.begin(), touches.end(), t) != touches.end(); });
}

void UIGestureRecognizer::handleTouchesCancelled(const UITouchSet& touches, const UIEvent& event) {
    if (!enabled_) return;
    touchesCancelled(touches, event);
    std::erase_if(touches_,
                  [&](auto& t) { return std::find(touches.begin(), touches.end(), t) != touches.end(); });
}

void UIGestureRecognizer::touchesCancelled(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    if (isActive())
        setState(UIGestureRecognizerState::Cancelled);
    else
        fail();
}

// MARK: States

bool UIGestureRecognizer::isFinished() const {
    return state_ == UIGestureRecognizerState::Ended || state_ == UIGestureRecognizerState::Cancelled ||
           state_ == UIGestureRecognizerState::Failed;
}

void UIGestureRecognizer::resetIfFinished() {
    if (!touches_.empty() || !isFinished()) return;
    state_ = UIGestureRecognizerState::Possible;
    tellArena(&UIGestureRecognizerArena::stateChanged);
    reset();
}

void UIGestureRecognizer::fail() {
    if (state_ != UIGestureRecognizerState::Possible) return;
    state_ = UIGestureRecognizerState::Failed;
    tellArena(&UIGestureRecognizerArena::stateChanged);
}

bool UIGestureRecognizer::setState(UIGestureRecognizerState state) {
    const bool starting =
        state == UIGestureRecognizerState::Began ||
        (state == UIGestureRecognizerState::Ended && state_ == UIGestureRecognizerState::Possible);
    if (starting) {
        if (!mayBegin()) {
            fail();
            return false;
        }
        state_ = state;
        tellArena(&UIGestureRecognizerArena::stateChanged);
        tellArena(&UIGestureRecognizerArena::didBegin);
    } else {
        state_ = state;
        tellArena(&UIGestureRecognizerArena::stateChanged);
    }
    if (state != UIGestureRecognizerState::Failed && state != UIGestureRecognizerState::Possible)
        sendActions();
    return true;
}

bool UIGestureRecognizer::mayBegin() {
    if (auto mine = delegate(); mine && !mine->gestureRecognizerShouldBegin(*this)) return false;
    auto arena = arena_.lock();
    return !arena || arena->mayBegin(*this);
}

void UIGestureRecognizer::tellArena(void (UIGestureRecognizerArena::*change)(UIGestureRecognizer&)) {
    if (auto arena = arena_.lock()) ((*arena).*change)(*this);
}

void UIGestureRecognizer::sendActions() {
    auto self = shared_from_this(); // an action may drop the last other owner
    const auto targets = targets_;
    for (const auto& entry : targets)
        entry.send(self);
}

bool UIGestureRecognizer::canRecognizeSimultaneouslyWith(UIGestureRecognizer& other) {
    if (auto mine = delegate();
        mine && mine->shouldRecognizeSimultaneouslyWithGestureRecognizer(*this, other))
        return true;
    auto theirs = other.delegate();
    return theirs && theirs->shouldRecognizeSimultaneouslyWithGestureRecognizer(other, *this);
}

void UIGestureRecognizer::attachToView(std::weak_ptr<UIView> view) {
    view_ = std::move(view);
}
