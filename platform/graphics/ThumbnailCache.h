#pragma once

#include "platform/foundation/Result.h"
#include "platform/graphics/CGImage.h"
#include "platform/graphics/PngTextCodec.h"
#include "platform/graphics/UIImageOrientation.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// How ThumbnailCache::storeLater takes a picture.
struct ThumbnailStoreOptions {
    UIImageOrientation orientation = UIImageOrientation::Up;
    PngText attributes; // beside the ones of the source ("Thumb::Image::Width", ...)
    // Receives the thumbnail as stored (null when it couldn't be drawn) on the writer's
    // thread, also when the write failed.
    std::function<void(const CGImageRef& thumbnail)> made;
};

// The freedesktop.org thumbnail cache ($XDG_CACHE_HOME/thumbnails), shared with the desktop's
// file managers and photo tools. One PNG per file and size class, named by the MD5 of the
// file's URI, holds the picture upright and, as text, the URI, modification time and length of
// the version of the file it was made from. Nothing read from it is trusted: a thumbnail that is
// damaged, too large for its class or made from something else counts as missing.
//
// It knows files and pictures, not where they come from: the photo library's image requests
// use it, and so can anything that saves a picture and has it in memory already.
class ThumbnailCache {
public:
    // The standard's classes: normal 128, large 256, x-large 512, xx-large 1024 pixels a side.
    enum class SizeClass { Normal, Large, XLarge, XXLarge };
    static size_t sideOf(SizeClass size);
    // The smallest class whose thumbnails have at least side pixels; none above 1024.
    static std::optional<SizeClass> classCovering(double side);

    // Which file, and which version of it, a thumbnail shows.
    // The standard compares the time in whole seconds; the length tells apart most versions
    // written within one second. A thumbnail without a length (optional in the standard) is
    // judged by the URI and time alone.
    struct Source {
        std::string uri;   // file:// URI of the absolute path, as GLib writes it
        int64_t mtime = 0; // modification time, whole seconds
        uint64_t size = 0; // length in bytes
    };
    // None when the file can't be looked at (gone, unreadable folder).
    static std::optional<Source> sourceOf(const std::string& path);

    explicit ThumbnailCache(std::string root) : root_(std::move(root)) {}
    // <XDG cache>/thumbnails of the current user, as the environment says now.
    static ThumbnailCache forCurrentUser();

    // <root>/<class folder>/<md5 of the URI>.png
    std::string pathFor(const Source& source, SizeClass size) const;

    // The thumbnail of exactly this version of the file, upright; null when there is none
    // that can be trusted. attributes, when given, receives the thumbnail's text.
    CGImageRef find(const Source& source, SizeClass size, PngText* attributes = nullptr) const;
    // Stores an upright picture of the file, reduced to fit the class when larger (never
    // enlarged), with further attributes beside the source's ("Thumb::Image::Width", ...).
    // Written atomically, readable by the user only; replaces what was there.
    Result<void> store(const Source& source, SizeClass size, const CGImage& upright,
                       const PngText& attributes = {}) const;
    // store() off the caller's thread, on one writer for the whole process: thumbnails are
    // written in the order they were made. The picture is turned upright from its orientation
    // and reduced there. A cache that can't be written is no cache: the outcome is dropped.
    void storeLater(const Source& source, SizeClass size, CGImageRef picture,
                    ThumbnailStoreOptions options = {}) const;
    // Returns once every storeLater() so far has been written.
    static void waitForPendingStores();

private:
    Result<void> write(const Source& source, SizeClass size, const CGImage& thumbnail, PngText text) const;

    std::string root_;
};
