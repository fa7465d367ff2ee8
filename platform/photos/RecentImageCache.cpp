#include "platform/photos/RecentImageCache.h"

#include "platform/graphics/ImageFileVersion.h"
#include "platform/graphics/UIImage.h"

namespace {

// What an entry holds on to: the bitmap, and a little for the key and the bookkeeping.
size_t costOf(const std::shared_ptr<UIImage>& image) {
    constexpr size_t kEntryOverhead = 256;
    const CGImageRef bitmap = image ? image->CGImage() : nullptr;
    return kEntryOverhead + (bitmap ? bitmap->bytesPerRow() * bitmap->height() : 0);
}

} // namespace

std::optional<RecentImageCache::Key> RecentImageCache::keyFor(const std::string& path, CGSize targetSize,
                                                              ImageFitMode mode) {
    const auto version = ImageFileVersion::of(path);
    if (!version) return std::nullopt;
    return Key{path, version->mtimeNanoseconds, int64_t(version->bytes), targetSize.width, targetSize.height,
               mode};
}

std::optional<std::shared_ptr<UIImage>> RecentImageCache::find(const Key& key) {
    std::lock_guard lock(mutex_);
    const auto found = index_.find(key);
    if (found == index_.end()) return std::nullopt;
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->image;
}

void RecentImageCache::insert(const Key& key, std::shared_ptr<UIImage> image) {
    const size_t cost = costOf(image);
    std::lock_guard lock(mutex_);
    // A large picture (a big request for a small file) would push out dozens of thumbnails.
    if (cost > budget_ / kLargestShare) return;
    if (const auto old = index_.find(key); old != index_.end()) {
        bytes_ -= old->second->bytes;
        entries_.erase(old->second);
        index_.erase(old);
    }
    entries_.push_front({key, std::move(image), cost});
    index_.emplace(key, entries_.begin());
    bytes_ += cost;
    evictOverBudget();
}

void RecentImageCache::evictOverBudget() {
    while (bytes_ > budget_ && !entries_.empty()) {
        bytes_ -= entries_.back().bytes;
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
}

void RecentImageCache::removeAll() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

size_t RecentImageCache::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}
