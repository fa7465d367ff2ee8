#include "platform/photos/PHFetchResult.h"

#include "platform/photos/PHAsset.h"

std::shared_ptr<PHAsset> PHFetchResult::objectAtIndex(size_t index) const {
    return index < assets_.size() ? assets_[index] : nullptr;
}

std::shared_ptr<PHAsset> PHFetchResult::lastObject() const {
    return assets_.empty() ? nullptr : assets_.back();
}
