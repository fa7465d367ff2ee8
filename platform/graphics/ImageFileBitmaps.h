#pragma once

#include "platform/graphics/ImageFileCache.h"
#include "platform/graphics/UIImage.h"

#include <memory>
#include <mutex>

// The bitmaps of one version of a picture file that is known to decode: a thumbnail given at
// the start, then what drawing and the whole bitmap need, each read from the file when first
// asked for, at no larger a scale than asked. The file must still be that version then: a
// file changed or gone since gives nothing more.
class ImageFileBitmaps : public UIImageBitmapSource {
public:
    ImageFileBitmaps(ImageFileVersion version, ImageFileFacts facts, CGImageRef uprightThumbnail,
                     CGImageRef whole = nullptr);

    CGImageRef wholeBitmap() const override;
    std::shared_ptr<const UIImage> imageCoveringPixels(CGSize pixels) const override;

private:
    using Image = std::shared_ptr<const UIImage>;

    bool covers(const Image& image, CGSize pixels) const;
    Image largestLocked() const;
    Image decodeCoveringLocked(CGSize pixels) const;

    const ImageFileVersion version_;
    const ImageFileFacts facts_;
    const Image thumbnail_;
    mutable std::mutex mutex_;
    mutable Image whole_;
    mutable Image partial_; // the largest decode below the whole size so far
    mutable bool unreadable_ = false;
};
