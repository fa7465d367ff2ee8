#include "tests/support/TestData.h"

#include <filesystem>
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
    auto image = UIImage::imageWithContentsOfFile(file);
    if (!image) throw std::runtime_error("test fixture is not a readable image: " + file);
    return image;
}

} // namespace test_data
