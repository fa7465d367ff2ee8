#include "tests/support/ExifFixture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <libexif/exif-data.h>

std::vector<uint8_t> test_data::withDateTimeOriginal(std::vector<uint8_t> jpeg, const char* taken) {
    ExifData* data = exif_data_new();
    exif_data_set_byte_order(data, EXIF_BYTE_ORDER_INTEL);
    ExifEntry* entry = exif_entry_new();
    exif_content_add_entry(data->ifd[EXIF_IFD_EXIF], entry);
    exif_entry_initialize(entry, EXIF_TAG_DATE_TIME_ORIGINAL);
    std::memcpy(entry->data, taken, std::min<size_t>(std::strlen(taken) + 1, entry->size));
    unsigned char* block = nullptr;
    unsigned int length = 0;
    exif_data_save_data(data, &block, &length);
    std::vector<uint8_t> segment = {0xFF, 0xE1, uint8_t((length + 2) >> 8), uint8_t((length + 2) & 0xFF)};
    segment.insert(segment.end(), block, block + length);
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    free(block);
    exif_entry_unref(entry);
    exif_data_unref(data);
    return jpeg;
}
