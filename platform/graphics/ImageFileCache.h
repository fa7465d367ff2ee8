#pragma once

#include "platform/graphics/CGImage.h"
#include "platform/graphics/ImageFileVersion.h"
#include "platform/graphics/UIImageOrientation.h"

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

// What a picture file holds, once it is known to decode: its bitmap as stored and how it is shown.
struct ImageFileFacts {
    size_t width = 0, height = 0;
    UIImageOrientation orientation = UIImageOrientation::Up;
    bool operator==(const ImageFileFacts&) const = default;
};

// Remembers, per version of a file, whether it decodes as a picture and a small upright
// thumbnail of it, so that showing the same files again neither reads nor decodes them. One
// version per path: a newer one takes the older one's place. Bounded twice: the number of
// files, and the bytes of the thumbnails (the least recently used lose theirs first, their
// verdict stays). Safe from any thread.
//
// What it holds is a function of the files' versions, so the process shares one.
class ImageFileCache {
public:
    struct Limits {
        size_t files = 20'000;
        size_t thumbnailBytes = 96u << 20;
    };
    struct Record {
        std::optional<ImageFileFacts> facts; // none: not a picture that decodes
        CGImageRef thumbnail;                // upright; may be null
    };

    explicit ImageFileCache(Limits limits);
    ImageFileCache() : ImageFileCache(Limits{}) {}
    ImageFileCache(const ImageFileCache&) = delete;
    ImageFileCache& operator=(const ImageFileCache&) = delete;

    static ImageFileCache& shared();

    // What is known of exactly this version; none when nothing is, or only of another version.
    std::optional<Record> find(const ImageFileVersion& version);
    // A record without a thumbnail keeps one known already of the same version.
    void remember(const ImageFileVersion& version, Record record);

    // Forgets everything, as a new process starts.
    void clear();
    size_t fileCount();
    size_t thumbnailBytes();

private:
    struct Entry {
        ImageFileVersion version;
        Record record;
        std::list<std::string>::iterator recent;
    };

    void touch(Entry& entry);
    void erase(std::unordered_map<std::string, Entry>::iterator entry);
    void setThumbnail(Entry& entry, CGImageRef thumbnail);
    void keepWithinLimits();

    const Limits limits_;
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> recent_; // paths, most recently used first
    size_t thumbnailBytes_ = 0;
};
