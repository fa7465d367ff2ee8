#include "platform/graphics/ImageFileCache.h"

namespace {

size_t bytesOf(const CGImageRef& image) {
    return image ? image->bytes().size() : 0;
}

} // namespace

ImageFileCache::ImageFileCache(Limits limits) : limits_(limits) {}

ImageFileCache& ImageFileCache::shared() {
    static ImageFileCache cache;
    return cache;
}

std::optional<ImageFileCache::Record> ImageFileCache::find(const ImageFileVersion& version) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(version.path);
    if (found == entries_.end()) return std::nullopt;
    if (found->second.version != version) {
        erase(found);
        return std::nullopt;
    }
    touch(found->second);
    return found->second.record;
}

void ImageFileCache::remember(const ImageFileVersion& version, Record record) {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(version.path);
    if (found != entries_.end() && found->second.version != version) {
        erase(found);
        found = entries_.end();
    }
    if (found == entries_.end()) {
        recent_.push_front(version.path);
        found =
            entries_.emplace(version.path, Entry{version, {record.facts, nullptr}, recent_.begin()}).first;
    } else {
        found->second.record.facts = record.facts;
        touch(found->second);
    }
    if (record.thumbnail || !record.facts) setThumbnail(found->second, std::move(record.thumbnail));
    keepWithinLimits();
}

void ImageFileCache::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    recent_.clear();
    thumbnailBytes_ = 0;
}

size_t ImageFileCache::fileCount() {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

size_t ImageFileCache::thumbnailBytes() {
    std::lock_guard lock(mutex_);
    return thumbnailBytes_;
}

void ImageFileCache::touch(Entry& entry) {
    recent_.splice(recent_.begin(), recent_, entry.recent);
}

void ImageFileCache::erase(std::unordered_map<std::string, Entry>::iterator entry) {
    thumbnailBytes_ -= bytesOf(entry->second.record.thumbnail);
    recent_.erase(entry->second.recent);
    entries_.erase(entry);
}

void ImageFileCache::setThumbnail(Entry& entry, CGImageRef thumbnail) {
    thumbnailBytes_ -= bytesOf(entry.record.thumbnail);
    entry.record.thumbnail = std::move(thumbnail);
    thumbnailBytes_ += bytesOf(entry.record.thumbnail);
}

void ImageFileCache::keepWithinLimits() {
    while (entries_.size() > limits_.files)
        erase(entries_.find(recent_.back()));
    for (auto path = recent_.rbegin(); thumbnailBytes_ > limits_.thumbnailBytes && path != recent_.rend();
         ++path)
        setThumbnail(entries_.find(*path)->second, nullptr);
}
