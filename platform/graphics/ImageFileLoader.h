#pragma once

#include "platform/graphics/ImageFileCache.h"
#include "platform/graphics/ThumbnailCache.h"
#include "platform/graphics/UIImage.h"

#include <memory>
#include <optional>
#include <string>

// Makes images from picture files without decoding more than showing them needs. Whether a
// version of a file decodes, and a thumbnail of it, are found in this order:
//   1. in memory (ImageFileCache);
//   2. in the desktop's thumbnail cache, from a thumbnail that this platform wrote and that
//      says so: it notes the picture's size and orientation beside the keys of the file's
//      version (URI, time, length), and only after the whole file decoded or from the picture
//      that was written;
//   3. by reading the file and decoding it at the smallest scale a thumbnail needs (every
//      byte of it is still decoded, so a damaged file is caught); that thumbnail then goes
//      into the desktop's cache for the next time, for this application and others.
// The images it makes decode the rest of the file only when asked (ImageFileBitmaps).
class ImageFileLoader {
public:
    // The thumbnail class written and trusted.
    static constexpr ThumbnailCache::SizeClass kThumbnailClass = ThumbnailCache::SizeClass::XLarge;

    ImageFileLoader(ImageFileCache& memory, ThumbnailCache desktop)
        : memory_(memory), desktop_(std::move(desktop)) {}
    // The shared memory and the current user's thumbnail cache.
    static ImageFileLoader forCurrentUser();

    // Null for anything that is not a regular file holding a picture that decodes.
    std::shared_ptr<UIImage> image(const std::string& path) const;

    // Records a picture just written to path (as displayed, the file's orientation Up): it
    // decodes, and its thumbnail is made from memory, off the caller's thread, and stored in
    // both caches. Nothing is read back.
    void rememberWrittenPicture(const std::string& path, std::shared_ptr<const UIImage> picture) const;

private:
    std::optional<ImageFileCache::Record> fromDesktop(const ImageFileVersion& version) const;
    std::shared_ptr<UIImage> decodeAndRemember(const ImageFileVersion& version) const;
    void remember(const ImageFileVersion& version, const ImageFileFacts& facts,
                  const CGImageRef& thumbnail) const;

    ImageFileCache& memory_;
    ThumbnailCache desktop_;
};
