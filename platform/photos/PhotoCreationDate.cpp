#include "platform/photos/PhotoCreationDate.h"

#include "platform/foundation/RegularFile.h"

#include <cstdio>
#include <ctime>
#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>
#include <memory>
#include <sys/stat.h>

namespace {

// Feeds the file to the loader until it has the EXIF block, not the whole picture.
void loadExif(ExifLoader* loader, const std::string& path) {
    auto file = RegularFile::open(path);
    if (!file) return;
    uint8_t chunk[4096];
    for (;;) {
        const auto got = file->read(chunk);
        if (!got || *got == 0 || !exif_loader_write(loader, chunk, unsigned(*got))) return;
    }
}

std::optional<NSDate> exifDateTimeOriginal(const std::string& path) {
    std::unique_ptr<ExifLoader, decltype(&exif_loader_unref)> loader(exif_loader_new(), &exif_loader_unref);
    if (!loader) return std::nullopt;
    loadExif(loader.get(), path);
    std::unique_ptr<ExifData, decltype(&exif_data_unref)> data(exif_loader_get_data(loader.get()),
                                                               &exif_data_unref);
    if (!data) return std::nullopt;
    ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_EXIF], EXIF_TAG_DATE_TIME_ORIGINAL);
    if (!entry || entry->format != EXIF_FORMAT_ASCII || !entry->data || entry->size < 19) return std::nullopt;
    return dateFromExifText(std::string(reinterpret_cast<const char*>(entry->data), 19));
}

std::optional<NSDate> modificationDate(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return NSDate::dateWithTimeIntervalSince1970(double(info.st_mtim.tv_sec) + info.st_mtim.tv_nsec / 1e9);
}

} // namespace

std::optional<NSDate> dateFromExifText(const std::string& text) {
    std::tm local{};
    char end = 0;
    int matched = std::sscanf(text.c_str(), "%4d:%2d:%2d %2d:%2d:%2d%c", &local.tm_year, &local.tm_mon,
                              &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec, &end);
    if (matched != 6) return std::nullopt;
    if (local.tm_year < 1900 || local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 ||
        local.tm_mday > 31 || local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 60)
        return std::nullopt;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    std::time_t seconds = std::mktime(&local);
    if (seconds == -1) return std::nullopt;
    return NSDate::dateWithTimeIntervalSince1970(double(seconds));
}

NSDate photoCreationDate(const std::string& path) {
    if (auto taken = exifDateTimeOriginal(path)) return *taken;
    return modificationDate(path).value_or(NSDate::dateWithTimeIntervalSince1970(0));
}
