#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Row buffers for one rendering thread. A recipe takes what it needs for one row of output;
// reset() hands them all out again for the next row, so a render allocates once per thread.
class RowArena {
public:
    explicit RowArena(size_t rowBytes) : rowBytes_(rowBytes) {}

    // rowBytes of memory, contents undefined, valid until the arena goes.
    uint8_t* take() {
        if (used_ == rows_.size()) rows_.push_back(std::make_unique_for_overwrite<uint8_t[]>(rowBytes_));
        return rows_[used_++].get();
    }
    void reset() { used_ = 0; }

private:
    size_t rowBytes_;
    std::vector<std::unique_ptr<uint8_t[]>> rows_;
    size_t used_ = 0;
};
