/*
 * Scales a named orientation test photo to a full 4032 x 3024 frame and wraps it as a UIImage.
 */
#include "bench/support/CameraPhoto.h"

#include "cartoon/ImageTensorConversion.h"
#include "tests/support/TestData.h"

namespace bench_support {

std::shared_ptr<UIImage> cameraPhoto(const std::string& name) {
    const auto source = test_data::orientationPhoto(name);
    return UIImage::imageWithCGImage(resizedCGImage(source->CGImage(), 4032, 3024));
}

} // namespace bench_support
