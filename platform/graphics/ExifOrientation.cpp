#include "platform/graphics/ExifOrientation.h"

#include <libexif/exif-data.h>
#include <memory>

UIImageOrientation orientationFromExif(int value) {
    switch (value) {
    case 3:
        return UIImageOrientation::Down;
    case 8:
        return UIImageOrientation::Left;
    case 6:
        return UIImageOrientation::Right;
    case 2:
        return UIImageOrientation::UpMirrored;
    case 4:
        return UIImageOrientation::DownMirrored;
    case 5:
        return UIImageOrientation::LeftMirrored;
    case 7:
        return UIImageOrientation::RightMirrored;
    default:
        return UIImageOrientation::Up;
    }
}

int exifValue(UIImageOrientation orientation) {
    for (int value = 1; value <= 8; ++value)
        if (orientationFromExif(value) == orientation) return value;
    return 1;
}

UIImageOrientation exifOrientation(std::span<const uint8_t> jpeg) {
    std::unique_ptr<ExifData, decltype(&exif_data_unref)> data(
        exif_data_new_from_data(jpeg.data(), unsigned(std::min<size_t>(jpeg.size(), UINT32_MAX))),
        &exif_data_unref);
    if (!data) return UIImageOrientation::Up;
    ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2)
        return UIImageOrientation::Up;
    return orientationFromExif(exif_get_short(entry->data, exif_data_get_byte_order(data.get())));
}
