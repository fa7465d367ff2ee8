#include "platform/ui/events/UIGestureRecognizerArena.h"

#include "platform/ui/events/UIGestureRecognizer.h"

#include <algorithm>

namespace {

struct Arena {
    std::vector<std::weak_ptr<UIGestureRecognizer>> participants;
    std::vector<UIGestureRecognizer*> running;
};

Arena& arena() {
    static Arena a;
    return a;
}

} // namespace

void UIGestureRecognizerArena::addParticipants(
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& recognizers) {
    auto& list = arena().participants;
    std::erase_if(list, [](auto& weak) { return weak.expired(); });
    for (auto& recognizer : recognizers) {
        auto same = [&](auto& weak) { return weak.lock() == recognizer; };
        if (std::none_of(list.begin(), list.end(), same)) list.push_back(recognizer);
    }
}

void UIGestureRecognizerArena::removeParticipants(
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& recognizers) {
    std::erase_if(arena().participants, [&](auto& weak) {
        auto strong = weak.lock();
        return !strong || std::find(recognizers.begin(), recognizers.end(), strong) != recognizers.end();
    });
}

bool UIGestureRecognizerArena::mayBegin(UIGestureRecognizer& recognizer) {
    if (auto delegate = recognizer.delegate();
        delegate && !delegate->gestureRecognizerShouldBegin(recognizer))
        return false;
    for (UIGestureRecognizer* other : arena().running)
        if (other != &recognizer && !recognizer.canRecognizeSimultaneouslyWith(*other)) return false;
    return true;
}

void UIGestureRecognizerArena::didBegin(UIGestureRecognizer& recognizer) {
    std::vector<std::shared_ptr<UIGestureRecognizer>> losers;
    for (auto& weak : arena().participants) {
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
    auto& running = arena().running;
    std::erase(running, &recognizer);
    if (recognizer.isActive()) running.push_back(&recognizer);
}

void UIGestureRecognizerArena::forget(UIGestureRecognizer& recognizer) {
    std::erase(arena().running, &recognizer);
}
