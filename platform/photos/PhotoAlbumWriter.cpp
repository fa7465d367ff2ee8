#include "platform/photos/PhotoAlbumWriter.h"

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/NSDate.h"
#include "platform/graphics/UIImage.h"

#include <cmath>
#include <ctime>
#include <filesystem>

namespace {

std::string timestamp() {
    auto seconds = static_cast<std::time_t>(std::floor(NSDate::date().timeIntervalSince1970()));
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
    return text;
}

} // namespace

PhotoAlbumWriter::PhotoAlbumWriter() : folder_(defaultAlbumFolder()) {}

std::string PhotoAlbumWriter::defaultAlbumFolder() {
    return (std::filesystem::path(AppContainer::current()->pictures()) / "Toonbooth").string();
}

Result<std::string> PhotoAlbumWriter::save(const std::shared_ptr<UIImage>& image) const {
    auto jpeg = image ? UIImageJPEGRepresentation(image, 1.0) : std::nullopt;
    if (!jpeg) return NSError{"The picture has no image data to save."};

    NSError error;
    auto& files = FileManager::defaultManager();
    if (!files.createDirectoryAtPath(folder_, true, &error)) return error;
    return files.writeNewFile(freshNames(), *jpeg);
}

NumberedFileName PhotoAlbumWriter::freshNames() const {
    return {(std::filesystem::path(folder_) / ("Toonbooth_" + timestamp())).string(), ".jpg"};
}
