#pragma once

#include <cstddef>
#include <functional>

// Runs work(begin, end) over disjoint ranges that cover [0, count), on a few threads when
// count * itemCost (roughly in bytes touched) is big enough to pay for starting them; returns
// when all are done. The ranges must be independent of each other.
void parallelRanges(size_t count, size_t itemCost, const std::function<void(size_t, size_t)>& work);
