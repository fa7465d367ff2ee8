#pragma once

#include <memory>
#include <vector>

class UIGestureRecognizer;

// Decides which gestures may act together. A recognizer may begin only when every running
// gesture allows it (through a delegate of either); when it begins, the recognizers still
// watching the same input that cannot run beside it fail.
class UIGestureRecognizerArena {
public:
    static void addParticipants(const std::vector<std::shared_ptr<UIGestureRecognizer>>& recognizers);
    static void removeParticipants(const std::vector<std::shared_ptr<UIGestureRecognizer>>& recognizers);

    // Asks the delegate and the running gestures.
    static bool mayBegin(UIGestureRecognizer& recognizer);
    static void didBegin(UIGestureRecognizer& recognizer);
    // Tracks which recognizers are running.
    static void stateChanged(UIGestureRecognizer& recognizer);
    static void forget(UIGestureRecognizer& recognizer);
};
