#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/graphics/ImageFitting.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class UIImage;

// The outcomes of the sized image requests made lately, decoded, so that a grid scrolled back and
// forth or opened again shows its thumbnails without reading them again. An outcome belongs to
// one version of a file: its path, modification time and size are part of the key, so a file
// written since is looked up afresh. Bounded in bytes, least recently used first out. Any thread.
class RecentImageCache {
public:
    struct Key {
        std::string path;
        int64_t modifiedNanos = 0;
        int64_t fileSize = 0;
        CGFloat width = 0, height = 0;
        ImageFitMode mode = ImageFitMode::AspectFit;
        auto operator<=>(const Key&) const = default;
    };
    // None when there is no regular file to look at.
    static std::optional<Key> keyFor(const std::string& path, CGSize targetSize, ImageFitMode mode);

    explicit RecentImageCache(size_t budgetBytes) : budget_(budgetBytes) {}
    // Pictures costing more than this share of the budget are not kept.
    static constexpr size_t kLargestShare = 4;

    // Found: the picture, or null for a file that gave none.
    std::optional<std::shared_ptr<UIImage>> find(const Key& key);
    void insert(const Key& key, std::shared_ptr<UIImage> image);
    void removeAll();
    size_t bytes() const;

private:
    struct Entry {
        Key key;
        std::shared_ptr<UIImage> image;
        size_t bytes;
    };
    void evictOverBudget();

    mutable std::mutex mutex_;
    size_t budget_;
    size_t bytes_ = 0;
    std::list<Entry> entries_; // most recent first
    std::map<Key, std::list<Entry>::iterator> index_;
};
