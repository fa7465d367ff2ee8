#include "platform/dispatch/TimerList.h"

#include <algorithm>
#include <tuple>

namespace {

struct DueTimer {
    int64_t monotonicDeadline;
    uint64_t order;
    std::function<void()> work;
};

// Moves the due timers out, with their deadline shifted by `toMonotonic` onto one scale.
void takeDueFrom(std::map<std::pair<int64_t, uint64_t>, std::function<void()>>& timers, int64_t now,
                 int64_t toMonotonic, std::vector<DueTimer>& due) {
    auto end = timers.upper_bound({now, UINT64_MAX});
    for (auto it = timers.begin(); it != end; ++it)
        due.push_back({it->first.first + toMonotonic, it->first.second, std::move(it->second)});
    timers.erase(timers.begin(), end);
}

} // namespace

void TimerList::add(DeadlineClock clock, int64_t deadline, std::function<void()> work) {
    auto& timers = clock == DeadlineClock::Wall ? wall_ : monotonic_;
    timers.emplace(std::pair{deadline, added_++}, std::move(work));
}

std::vector<std::function<void()>> TimerList::takeDue(int64_t monotonicNow, int64_t wallNow) {
    std::vector<DueTimer> due;
    takeDueFrom(monotonic_, monotonicNow, 0, due);
    takeDueFrom(wall_, wallNow, monotonicNow - wallNow, due);
    std::sort(due.begin(), due.end(), [](const DueTimer& a, const DueTimer& b) {
        return std::tie(a.monotonicDeadline, a.order) < std::tie(b.monotonicDeadline, b.order);
    });
    std::vector<std::function<void()>> work;
    for (auto& timer : due)
        work.push_back(std::move(timer.work));
    return work;
}

std::optional<int64_t> TimerList::nextDeadline(int64_t monotonicNow, int64_t wallNow) const {
    std::optional<int64_t> next;
    if (!monotonic_.empty()) next = monotonic_.begin()->first.first;
    if (!wall_.empty()) {
        int64_t wallAsMonotonic = wall_.begin()->first.first + (monotonicNow - wallNow);
        next = next ? std::min(*next, wallAsMonotonic) : wallAsMonotonic;
    }
    return next;
}

void TimerList::clear() {
    monotonic_.clear();
    wall_.clear();
}
