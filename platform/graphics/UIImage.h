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
    static std::shared_ptr<UIImage> imageWithContentsOfFile(const std::string& path);
    static std::shared_ptr<UIImage> imageWithData(std::span<const uint8_t> data);

    // In points, as displayed.
    CGSize size() const;
    CGFloat scale() const { return scale_; }
    UIImageOrientation imageOrientation() const { return orientation_; }
    CGImageRef CGImage() const { return cgImage_; }

    // Into the current UIGraphics context, turned and mirrored as displayed.
    void drawInRect(const CGRect& rect) const;

private:
    CGImageRef cgImage_;
    CGFloat scale_ = 1.0;
    UIImageOrientation orientation_ = UIImageOrientation::Up;
};

// quality 0..1 (1 = best, 4:4:4). The picture as displayed; none for the empty image.
std::optional<std::vector<uint8_t>> UIImageJPEGRepresentation(const std::shared_ptr<const UIImage>& image,
                                                              CGFloat quality);
std::optional<std::vector<uint8_t>> UIImagePNGRepresentation(const std::shared_ptr<const UIImage>& image);
