#include "platform/graphics/PixelBuffer.h"

#include <cstdlib>
#include <sys/mman.h>

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
// Below this, malloc's own pools are quicker than a mapping.
constexpr size_t kMapThreshold = 4 * kHugePage;

size_t roundUp(size_t size, size_t step) {
    return (size + step - 1) / step * step;
}

// A mapping of whole huge pages on a huge page boundary; the slack around it is given back.
uint8_t* mapAligned(size_t size) {
    const size_t mapped = size + kHugePage;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    auto* start = static_cast<uint8_t*>(raw);
    auto* aligned = reinterpret_cast<uint8_t*>(roundUp(reinterpret_cast<uintptr_t>(start), kHugePage));
    if (aligned > start) munmap(start, size_t(aligned - start));
    if (uint8_t* end = aligned + size; end < start + mapped) munmap(end, size_t(start + mapped - end));
    madvise(aligned, size, MADV_HUGEPAGE); // a hint: without it the pages are merely small
    return aligned;
}

} // namespace

std::shared_ptr<uint8_t> allocatePixels(size_t size) {
    if (size < kMapThreshold) {
        auto* p = static_cast<uint8_t*>(std::calloc(size ? size : 1, 1));
        return p ? std::shared_ptr<uint8_t>(p, [](uint8_t* q) { std::free(q); }) : nullptr;
    }
    const size_t mapped = roundUp(size, kHugePage);
    uint8_t* p = mapAligned(mapped);
    return p ? std::shared_ptr<uint8_t>(p, [mapped](uint8_t* q) { munmap(q, mapped); }) : nullptr;
}
