#include "platform/graphics/CGDataProvider.h"

CGDataProviderRef CGDataProviderCreateWithCFData(std::span<const uint8_t> data) {
    return std::make_shared<const CGDataProvider>(std::vector<uint8_t>(data.begin(), data.end()));
}
