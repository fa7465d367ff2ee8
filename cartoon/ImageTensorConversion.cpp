#include "cartoon/ImageTensorConversion.h"

#include "cartoon/CartoonGanModelConstants.h"
#include "platform/graphics/CGContext.h"

#include <cmath>
#include <cstring>
#include <new>
#include <numbers>

namespace {

constexpr size_t kBytesPerPixel = 4;
// Larger results are refused rather than allocated.
constexpr double kMaxResultPixels = 100'000'000.0;

// Turns the square as the orientation says; mirrored orientations are first flipped left-right
// so that the picture comes out as the photo is displayed.
CGAffineTransform orientationTransform(int orientation) {
    const CGFloat w = modelInputSize.width;
    const CGFloat h = modelInputSize.height;
    CGAffineTransform transform = CGAffineTransformIdentity;
    switch (orientation) {
    case 1:
    case 5:
        transform = CGAffineTransformRotate(CGAffineTransformTranslate(transform, w, h), std::numbers::pi);
        break;
    case 2:
    case 6:
        transform =
            CGAffineTransformRotate(CGAffineTransformTranslate(transform, w, 0), std::numbers::pi / 2);
        break;
    case 3:
    case 7:
        transform =
            CGAffineTransformRotate(CGAffineTransformTranslate(transform, 0, h), -std::numbers::pi / 2);
        break;
    default:
        break;
    }
    if (orientation >= 4 && orientation <= 7)
        transform = CGAffineTransformScale(CGAffineTransformTranslate(transform, w, 0), -1, 1);
    return transform;
}

// (b - 127.5) / 127.5 in single precision: 0 -> -1, 255 -> 1.
float inputValue(uint8_t byte) {
    return (static_cast<float>(byte) + -127.5f) / 127.5f;
}

// (v + 1) * 127.5 in single precision, truncated toward zero and limited to 0..255; NaN gives 0.
uint8_t outputByte(float value) {
    const float scaled = (value + 1.0f) * 127.5f;
    if (!(scaled > 0.0f)) return 0;
    if (scaled >= 255.0f) return 255;
    return static_cast<uint8_t>(scaled);
}

std::vector<uint8_t> valuesOfColourBytes(const uint8_t* pixels, size_t byteCount) {
    std::vector<float> values;
    values.reserve(byteCount / kBytesPerPixel * 3);
    for (size_t k = 1; k < byteCount; ++k) {
        if (k % kBytesPerPixel != 0) values.push_back(inputValue(pixels[k]));
    }
    std::vector<uint8_t> bytes(values.size() * sizeof(float));
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

} // namespace

std::optional<std::vector<uint8_t>> imageToInputData(const CGImageRef& image, int width, int height,
                                                     int orientation) {
    if (!image || width <= 0 || height <= 0) return std::nullopt;
    const size_t bytesPerRow = static_cast<size_t>(width) * kBytesPerPixel;
    const size_t byteCount = bytesPerRow * static_cast<size_t>(height);
    // Cleared, so transparent parts of a photo come out black.
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[byteCount]());
    if (!buffer) return std::nullopt;
    const CGContextRef context =
        CGBitmapContextCreate(buffer.get(), static_cast<size_t>(width), static_cast<size_t>(height), 8,
                              bytesPerRow, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaNoneSkipFirst);
    if (!context) return std::nullopt;
    CGContextConcatCTM(context, orientationTransform(orientation));
    CGContextDrawImage(context, CGRectMake(0, 0, modelInputSize.width, modelInputSize.height), image);
    return valuesOfColourBytes(buffer.get(), byteCount);
}

std::vector<float> floatArray(std::span<const uint8_t> data) {
    std::vector<float> values(data.size() / sizeof(float));
    if (!values.empty()) std::memcpy(values.data(), data.data(), values.size() * sizeof(float));
    return values;
}

std::shared_ptr<UIImage> outputDataToImage(std::span<const uint8_t> data, int width, int height,
                                           double imageWidth, double imageHeight) {
    if (width <= 0 || height <= 0) return nullptr;
    const std::vector<float> values = floatArray(data);
    const size_t pixelCount = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (values.size() < pixelCount * 3) return nullptr;
    std::vector<uint8_t> pixels(pixelCount * kBytesPerPixel, 0);
    size_t next = 0;
    for (size_t j = 0; j < pixels.size(); ++j) {
        if (j % kBytesPerPixel != 0) pixels[j] = outputByte(values[next++]);
    }
    const CGDataProviderRef provider = CGDataProviderCreateWithCFData(pixels);
    if (!provider) return nullptr;
    const CGImageRef bitmap =
        CGImageCreate(static_cast<size_t>(width), static_cast<size_t>(height), 8, 32,
                      static_cast<size_t>(width) * kBytesPerPixel, CGColorSpaceCreateDeviceRGB(),
                      kCGImageAlphaNoneSkipFirst, provider, nullptr, false, kCGRenderingIntentDefault);
    if (!bitmap) return nullptr;
    const CGImageRef resized = resizedCGImage(bitmap, imageWidth, imageHeight);
    if (!resized) return nullptr;
    return UIImage::imageWithCGImage(resized, 1.0, UIImageOrientation::Up);
}

CGImageRef resizedCGImage(const CGImageRef& image, double width, double height) {
    const CGColorSpaceRef space = image ? CGImageGetColorSpace(image) : nullptr;
    if (!space) return nullptr;
    if (!(width >= 1.0 && height >= 1.0) || std::trunc(width) * std::trunc(height) > kMaxResultPixels)
        return nullptr;
    const auto pixelWidth = static_cast<size_t>(width);
    const auto pixelHeight = static_cast<size_t>(height);
    const CGContextRef context =
        CGBitmapContextCreate(nullptr, pixelWidth, pixelHeight, CGImageGetBitsPerComponent(image),
                              pixelWidth * kBytesPerPixel, space, CGImageGetAlphaInfo(image));
    if (!context) return nullptr;
    CGContextSetInterpolationQuality(context, kCGInterpolationHigh);
    CGContextDrawImage(context, CGRectMake(0, 0, width, height), image);
    return CGBitmapContextCreateImage(context);
}
