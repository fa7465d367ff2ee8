#include "platform/ui/views/UIViewAnimator.h"

#include "platform/dispatch/DispatchClock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Change {
    std::weak_ptr<UIView> view;
    UIView* raw;
    UIViewAnimatedProperty property;
    UIViewAnimatableValues from;
};

struct Group {
    uint64_t id;
    int64_t endNanos;
    // Animations keep their views alive until they end.
    std::vector<std::shared_ptr<UIView>> views;
    std::function<void(bool)> completion;

    // A group dropped unfinished (its queue was discarded) leaves its views at their model values.
    ~Group() {
        for (auto& view : views)
            view->animationTracks().removeGroup(id);
    }
    Group(uint64_t id, int64_t end, std::function<void(bool)> completion)
        : id(id), endNanos(end), completion(std::move(completion)) {}
    Group(Group&&) = default;
};

struct AnimatorState {
    bool enabled = true;
    int captureDepth = 0;
    std::vector<Change> captured;
    // Each running group lives in its own chain of main-queue ticks.
    std::vector<std::weak_ptr<Group>> running;
    uint64_t nextGroup = 1;
};

// One per process, as on the platform: animation blocks and setAnimationsEnabled are
// class-wide, and running animations tick on the one main queue.
AnimatorState& state() {
    static AnimatorState s;
    return s;
}

constexpr double kTickSeconds = 1.0 / 60.0;

int64_t nowNanos() {
    return DispatchClock::current()->monotonicNanos();
}

void postCompletion(std::function<void(bool)> completion) {
    if (!completion) return;
    DispatchQueue::main()->async([completion = std::move(completion)] { completion(true); });
}

void finishGroup(Group& group) {
    for (auto& view : group.views) {
        view->animationTracks().removeGroup(group.id);
        view->setNeedsDisplay();
    }
    group.views.clear();
    if (auto completion = std::move(group.completion)) completion(true);
}

// Asks for a redraw every tick until the group's time is up, then ends it.
void tickGroup(std::shared_ptr<Group> group) {
    DispatchQueue::main()->asyncAfter(DispatchTime::now() + kTickSeconds, [group] {
        if (nowNanos() >= group->endNanos) {
            finishGroup(*group);
            return;
        }
        for (auto& view : group->views)
            view->setNeedsDisplay();
        tickGroup(group);
    });
}

Group makeGroup(std::vector<Change> changes, double duration, std::function<void(bool)> completion) {
    auto& s = state();
    const int64_t start = nowNanos();
    const int64_t length = int64_t(duration * 1e9);
    Group group(s.nextGroup++, start + length, std::move(completion));
    for (auto& change : changes) {
        auto view = change.view.lock();
        if (!view) continue;
        view->animationTracks().add({change.property, change.from, start, length, group.id});
        if (std::find(group.views.begin(), group.views.end(), view) == group.views.end())
            group.views.push_back(view);
        view->setNeedsDisplay();
    }
    return group;
}

} // namespace

void UIViewAnimator::animate(double duration, std::function<void()> animations,
                             std::function<void(bool)> completion) {
    auto& s = state();
    if (!s.enabled || duration <= 0) {
        if (animations) animations();
        postCompletion(std::move(completion));
        return;
    }
    std::vector<Change> outer = std::move(s.captured);
    s.captured.clear();
    ++s.captureDepth;
    if (animations) animations();
    --s.captureDepth;
    std::vector<Change> changes = std::move(s.captured);
    s.captured = std::move(outer);
    auto group = std::make_shared<Group>(makeGroup(std::move(changes), duration, std::move(completion)));
    std::erase_if(s.running, [](auto& weak) { return weak.expired(); });
    s.running.push_back(group);
    tickGroup(std::move(group));
}

void UIViewAnimator::willChange(UIView& view, UIViewAnimatedProperty property) {
    auto& s = state();
    if (s.captureDepth == 0) return;
    auto same = [&](const Change& c) { return c.raw == &view && c.property == property; };
    if (std::any_of(s.captured.begin(), s.captured.end(), same)) return;
    // Views not yet owned by a shared_ptr cannot be animated; they change at once.
    auto weak = std::weak_ptr<UIView>(std::static_pointer_cast<UIView>(view.weak_from_this().lock()));
    if (weak.expired()) return;
    s.captured.push_back({weak, &view, property, view.presentationValues()});
}

void UIViewAnimator::setEnabled(bool enabled) {
    state().enabled = enabled;
}

bool UIViewAnimator::isEnabled() {
    return state().enabled;
}

bool UIViewAnimator::isAnimating() {
    auto& running = state().running;
    return std::any_of(running.begin(), running.end(), [](auto& weak) { return !weak.expired(); });
}
