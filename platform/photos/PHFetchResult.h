#pragma once

#include "platform/foundation/NSObject.h"

#include <cstddef>
#include <memory>
#include <vector>

class PHAsset;

// The assets a fetch found, in order. Fixed once made: later changes to the library do not
// reach it.
class PHFetchResult : public NSObject {
public:
    PHFetchResult() = default;
    explicit PHFetchResult(std::vector<std::shared_ptr<PHAsset>> assets) : assets_(std::move(assets)) {}

    size_t count() const { return assets_.size(); }
    // Null past the end.
    std::shared_ptr<PHAsset> objectAtIndex(size_t index) const;
    std::shared_ptr<PHAsset> firstObject() const { return objectAtIndex(0); }
    std::shared_ptr<PHAsset> lastObject() const;

private:
    std::vector<std::shared_ptr<PHAsset>> assets_;
};
