#include "tests/support/TestData.h"

#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/UIGraphics.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace test_data {

std::string path(const std::string& relative) {
    const std::string full = std::string(TOONBOOTH_TEST_DATA_DIR) + "/" + relative;
    if (!std::filesystem::is_regular_file(full)) throw std::runtime_error("missing test fixture: " + full);
    return full;
}

std::shared_ptr<UIImage> orientationPhoto(const std::string& name) {
    const bool hasExtension = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
    const std::string file = path("exif-orientation/" + name + (hasExtension ? "" : ".jpg"));
    const auto decoded = ImageCodec::decodeFile(file);
    if (!decoded) throw std::runtime_error("test fixture is not a readable image: " + file);
    return UIImage::imageWithCGImage(decoded->image, 1.0, decoded->orientation);
}

CGImageRef grainyPhoto(size_t width, size_t height) {
    UIGraphicsBeginImageContextWithOptions(CGSizeMake(double(width), double(height)), true, 1);
    orientationPhoto("Landscape_1")->drawInRect(CGRectMake(0, 0, double(width), double(height)));
    const CGImageRef stretched = UIGraphicsGetImageFromCurrentImageContext()->CGImage();
    UIGraphicsEndImageContext();
    auto xrgb = std::make_shared<std::vector<uint8_t>>(width * height * 4);
    std::mt19937 random(2024);
    std::normal_distribution<float> grain(0, 5);
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x)
            for (size_t c = 0; c < 3; ++c) {
                const float value = stretched->row(y)[4 * x + 2 - c] + grain(random); // BGRA
                (*xrgb)[(y * width + x) * 4 + 1 + c] = uint8_t(std::clamp(value, 0.f, 255.f));
            }
    return std::make_shared<const CGImage>(CGImage::Format{width, height, width * 4, CGPixelLayout::XRGB},
                                           std::move(xrgb), true);
}

} // namespace test_data
