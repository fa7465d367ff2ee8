#pragma once

#include <memory>
#include <vector>

class UIGestureRecognizer;

// Decides which gestures of one stream of input may act together. A recognizer may begin only
// when every running gesture allows it (through a delegate of either); when it begins, the
// recognizers still watching the same input that cannot run beside it fail.
// Each event dispatcher has its own arena, so gestures in one window never hold back those in
// another. Main thread only.
class UIGestureRecognizerArena : public std::enable_shared_from_this<UIGestureRecognizerArena> {
public:
    // The recognizers watch the input from now on and are judged by this arena.
    void addParticipants(const std::vector<std::shared_ptr<UIGestureRecognizer>>& recognizers);
    void removeParticipants(const std::vector<std::shared_ptr<UIGestureRecognizer>>& recognizers);

    // Whether the running gestures let the recognizer begin.
    bool mayBegin(UIGestureRecognizer& recognizer) const;
    void didBegin(UIGestureRecognizer& recognizer);
    // Tracks which recognizers are running.
    void stateChanged(UIGestureRecognizer& recognizer);
    void forget(UIGestureRecognizer& recognizer);

private:
    std::vector<std::weak_ptr<UIGestureRecognizer>> participants_;
    std::vector<UIGestureRecognizer*> running_;
};
