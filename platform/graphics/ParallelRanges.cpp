#include "platform/graphics/ParallelRanges.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Starting a thread costs tens of microseconds: each should get about a megabyte to chew.
constexpr size_t kCostPerThread = size_t(1) << 20;
// Photo-sized jobs still gain from eight threads over four; machines with fewer cores get fewer.
constexpr size_t kMaxThreads = 8;

size_t threadCount(size_t count, size_t itemCost) {
    const size_t wanted = std::max<size_t>(1, count * itemCost / kCostPerThread);
    const size_t cores = std::max<unsigned>(1, std::thread::hardware_concurrency());
    return std::min({wanted, cores, kMaxThreads, count});
}

} // namespace

void parallelRanges(size_t count, size_t itemCost, const std::function<void(size_t, size_t)>& work) {
    if (count == 0) return;
    const size_t threads = threadCount(count, itemCost);
    auto rangeStart = [&](size_t i) { return count * i / threads; };
    std::vector<std::jthread> helpers;
    helpers.reserve(threads);
    size_t done = 0; // the last range a helper took
    for (size_t i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(work, rangeStart(i), rangeStart(i + 1));
        } catch (const std::system_error&) {
            break; // no more threads: the rest runs here
        }
        done = i;
    }
    work(0, rangeStart(1));
    if (done + 1 < threads) work(rangeStart(done + 1), count);
}
