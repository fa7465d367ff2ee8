#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/graphics/CGImage.h"
#include "platform/graphics/UIImageOrientation.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class UIImage;

// Where an image made from a file takes its bitmaps from, when they are needed: the whole one
// only when something asks for it, smaller ones for drawing at a smaller size.
class UIImageBitmapSource {
public:
    virtual ~UIImageBitmapSource() = default;
    // The whole bitmap as stored; null when it can't be had (any more).
    virtual CGImageRef wholeBitmap() const = 0;
    // An image of the picture whose bitmap has at least pixels as displayed, else the largest
    // there is; null when there is none.
    virtual std::shared_ptr<const UIImage> imageCoveringPixels(CGSize pixels) const = 0;
};

// A bitmap with a scale and an orientation; the empty image has no bitmap.
class UIImage : public NSObject {
public:
    static std::shared_ptr<UIImage> make();
    // Null when cgImage is null.
    static std::shared_ptr<UIImage> imageWithCGImage(CGImageRef cgImage, CGFloat scale = 1.0,
                                                     UIImageOrientation orientation = UIImageOrientation::Up);
    // "name" or "name.ext" in the main bundle (png, then jpg, when no extension is given). While
    // anyone holds the image, asking again for the same resource gives the same object: images
    // are equal by identity, so a named image recognises itself.
    static std::shared_ptr<UIImage> imageNamed(const std::string& name);
    // Null for anything that doesn't decode. The verdict and a thumbnail of each version of a
    // file are remembered (ImageFileLoader); the whole bitmap is decoded when it is asked for.
    static std::shared_ptr<UIImage> imageWithContentsOfFile(const std::string& path);
    // An image whose stored bitmap, of width x height pixels, comes from source when needed.
    static std::shared_ptr<UIImage>
    imageWithBitmapSource(std::shared_ptr<const UIImageBitmapSource> source, size_t width, size_t height,
                          UIImageOrientation orientation = UIImageOrientation::Up);
    static std::shared_ptr<UIImage> imageWithData(std::span<const uint8_t> data);

    // In points, as displayed.
    CGSize size() const;
    // The bitmap's size in pixels, as displayed; an image from a bitmap source makes no bitmap
    // for it.
    CGSize pixelSize() const;
    CGFloat scale() const { return scale_; }
    UIImageOrientation imageOrientation() const { return orientation_; }
    // For an image from a bitmap source, the whole bitmap is made on the first call.
    CGImageRef CGImage() const;
    // The same picture with a bitmap of at least pixels as displayed (or the largest there is):
    // what drawing at that size needs. This image itself unless it has a bitmap source, which
    // may give a smaller one than the whole. Null for the empty image.
    std::shared_ptr<const UIImage> imageCoveringPixels(CGSize pixels) const;

    // Into the current UIGraphics context, turned and mirrored as displayed.
    void drawInRect(const CGRect& rect) const;

private:
    CGSize storedPixels() const;

    CGImageRef cgImage_;
    std::shared_ptr<const UIImageBitmapSource> source_;
    CGSize sourcePixels_ = CGSizeZero;
    CGFloat scale_ = 1.0;
    UIImageOrientation orientation_ = UIImageOrientation::Up;
};

// quality 0..1 (1 = best, 4:4:4). The picture as displayed; none for the empty image.
std::optional<std::vector<uint8_t>> UIImageJPEGRepresentation(const std::shared_ptr<const UIImage>& image,
                                                              CGFloat quality);
std::optional<std::vector<uint8_t>> UIImagePNGRepresentation(const std::shared_ptr<const UIImage>& image);
