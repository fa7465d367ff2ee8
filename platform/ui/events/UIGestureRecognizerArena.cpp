#include "platform/ui/events/UIGestureRecognizerArena.h"

#include "platform/ui/events/UIGestureRecognizer.h"

#include <algorithm>

void UIGestureRecognizerArena::addParticipants(
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& recognizers) {
    std::erase_if(participants_, [](auto& weak) { return weak.expired(); });
    for (auto& recognizer : recognizers) {
        recognizer->judgeIn(weak_from_this());
        auto same = [&](auto& weak) { return weak.lock() == recognizer; };
        if (std::none_of(participants_.begin(), participants_.end(), same))
            participants_.push_back(recognizer);
    }
}

void UIGestureRecognizerArena::removeParticipants(
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& recognizers) {
    std::erase_if(participants_, [&](auto& weak) {
        auto strong = weak.lock();
        return !strong || std::find(recognizers.begin(), recognizers.end(), strong) != recognizers.end();
    });
}

bool UIGestureRecognizerArena::mayBegin(UIGestureRecognizer& recognizer) const {
    for (UIGestureRecognizer* other : running_)
        if (other != &recognizer && !recognizer.canRecognizeSimultaneouslyWith(*other)) return false;
    return true;
}

void UIGestureRecognizerArena::didBegin(UIGestureRecognizer& recognizer) {
    std::vector<std::shared_ptr<UIGestureRecognizer>> losers;
    for (auto& weak : participants_) {
        auto other = weak.lock();
        if (!other || other.get() == &recognizer) continue;
        if (other->state() == UIGestureRecognizerState::Possible &&
            !recognizer.canRecognizeSimultaneouslyWith(*other))
            losers.push_back(other);
    }
    for (auto& loser : losers)
        loser->fail();
}

void UIGestureRecognizerArena::stateChanged(UIGestureRecognizer& recognizer) {
    std::erase(running_, &recognizer);
    if (recognizer.isActive()) running_.push_back(&recognizer);
}

void UIGestureRecognizerArena::forget(UIGestureRecognizer& recognizer) {
    std::erase(running_, &recognizer);
}
