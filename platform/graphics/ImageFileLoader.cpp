#include "platform/graphics/ImageFileLoader.h"

#include "platform/graphics/ExifOrientation.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/ImageFileBitmaps.h"
#include "platform/graphics/ImageFitting.h"
#include "platform/graphics/JpegScale.h"
#include "platform/graphics/ScaledImageDecoder.h"
#include "platform/graphics/UprightDrawing.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <utility>

namespace {

// Standard attributes, and the one by which this platform says that it has seen the whole
// file decode (the EXIF orientation it is shown in). The file's length and time are the
// thumbnail cache's to write and compare.
constexpr const char* kWidthKey = "Thumb::Image::Width";
constexpr const char* kHeightKey = "Thumb::Image::Height";
constexpr const char* kOrientationKey = "X-Toonbooth::Orientation";

std::optional<uint64_t> number(const PngText& text, const char* key) {
    const auto found = text.find(key);
    if (found == text.end()) return std::nullopt;
    uint64_t value = 0;
    const char* end = found->second.data() + found->second.size();
    const auto [stop, error] = std::from_chars(found->second.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

CGSize displayedSize(const ImageFileFacts& facts) {
    return UIImageOrientationSwappedSize({CGFloat(facts.width), CGFloat(facts.height)}, facts.orientation);
}

PngText attributesOf(const ImageFileFacts& facts) {
    const CGSize shown = displayedSize(facts);
    return {{kWidthKey, std::to_string(size_t(shown.width))},
            {kHeightKey, std::to_string(size_t(shown.height))},
            {kOrientationKey, std::to_string(exifValue(facts.orientation))}};
}

// What a thumbnail of this platform says of the version it was found for; none for anyone
// else's.
std::optional<ImageFileFacts> factsIn(const PngText& text) {
    const auto width = number(text, kWidthKey), height = number(text, kHeightKey),
               exif = number(text, kOrientationKey);
    if (!width || !height || !exif || *exif < 1 || *exif > 8 || !ImageCodec::withinLimits(*width, *height))
        return std::nullopt;
    const UIImageOrientation orientation = orientationFromExif(int(*exif));
    const bool swaps = UIImageOrientationSwapsSides(orientation);
    return ImageFileFacts{size_t(swaps ? *height : *width), size_t(swaps ? *width : *height), orientation};
}

// The file's own size and orientation beside a decode that may be scaled down.
ImageFileFacts factsOf(std::span<const uint8_t> bytes, const ImageCodec::Decoded& decoded) {
    if (const auto header = readJpegHeader(bytes))
        return {header->width, header->height, decoded.orientation};
    return {decoded.image->width(), decoded.image->height(), decoded.orientation};
}

// None when the file's modification time or length is no longer the version's.
std::optional<ThumbnailCache::Source> sourceOf(const ImageFileVersion& version) {
    auto source = ThumbnailCache::sourceOf(version.path);
    if (!source || source->mtime != version.mtimeSeconds() || source->size != version.bytes)
        return std::nullopt;
    return source;
}

std::shared_ptr<UIImage> imageOf(const ImageFileVersion& version, const ImageFileFacts& facts,
                                 CGImageRef thumbnail, CGImageRef whole = nullptr) {
    auto bitmaps =
        std::make_shared<const ImageFileBitmaps>(version, facts, std::move(thumbnail), std::move(whole));
    return UIImage::imageWithBitmapSource(std::move(bitmaps), facts.width, facts.height, facts.orientation);
}

} // namespace

ImageFileLoader ImageFileLoader::forCurrentUser() {
    return ImageFileLoader(ImageFileCache::shared(), ThumbnailCache::forCurrentUser());
}

std::shared_ptr<UIImage> ImageFileLoader::image(const std::string& path) const {
    const auto version = ImageFileVersion::of(path);
    if (!version) return nullptr;
    auto record = memory_.find(*version);
    // A thumbnail that memory let go of is read again, not decoded again.
    if (!record || (record->facts && !record->thumbnail))
        if (auto found = fromDesktop(*version)) {
            memory_.remember(*version, *found);
            record = std::move(found);
        }
    if (!record) return decodeAndRemember(*version);
    if (!record->facts) return nullptr;
    return imageOf(*version, *record->facts, record->thumbnail);
}

std::optional<ImageFileCache::Record> ImageFileLoader::fromDesktop(const ImageFileVersion& version) const {
    const auto source = sourceOf(version);
    if (!source) return std::nullopt;
    PngText text;
    CGImageRef thumbnail = desktop_.find(*source, kThumbnailClass, &text);
    const auto facts = thumbnail ? factsIn(text) : std::nullopt;
    if (!facts) return std::nullopt;
    return ImageFileCache::Record{facts, std::move(thumbnail)};
}

std::shared_ptr<UIImage> ImageFileLoader::decodeAndRemember(const ImageFileVersion& version) const {
    const auto bytes = version.readBytes(ImageCodec::kMaxFileBytes);
    // Changed while it was read: judged the next time, once it has settled.
    if (!bytes && bytes.error().code == ESTALE) return nullptr;
    const CGFloat side = CGFloat(ThumbnailCache::sideOf(kThumbnailClass));
    const auto decoded =
        bytes ? ScaledImageDecoder::decode(*bytes, {side, side}, ImageFitMode::AspectFit) : std::nullopt;
    if (!decoded) {
        memory_.remember(version, {std::nullopt, nullptr});
        return nullptr;
    }
    const ImageFileFacts facts = factsOf(*bytes, *decoded);
    const CGSize shown = displayedSize(facts);
    const CGSize fitted = fittedSize(shown, {side, side}, ImageFitMode::AspectFit);
    const CGImageRef thumbnail =
        drawUpright(*decoded->image, decoded->orientation, size_t(fitted.width), size_t(fitted.height));
    remember(version, facts, thumbnail);
    const bool whole = decoded->image->width() == facts.width && decoded->image->height() == facts.height;
    return imageOf(version, facts, thumbnail, whole ? decoded->image : nullptr);
}

void ImageFileLoader::remember(const ImageFileVersion& version, const ImageFileFacts& facts,
                               const CGImageRef& thumbnail) const {
    memory_.remember(version, {facts, thumbnail});
    // A picture no larger than a thumbnail is its own thumbnail: quicker to read again whole.
    const CGSize shown = displayedSize(facts);
    if (std::max(shown.width, shown.height) <= CGFloat(ThumbnailCache::sideOf(kThumbnailClass))) return;
    if (const auto source = sourceOf(version); source && thumbnail)
        desktop_.storeLater(*source, kThumbnailClass, thumbnail, {.attributes = attributesOf(facts)});
}

void ImageFileLoader::rememberWrittenPicture(const std::string& path,
                                             std::shared_ptr<const UIImage> picture) const {
    const auto version = ImageFileVersion::of(path);
    const CGImageRef bitmap = picture ? picture->CGImage() : nullptr;
    const auto source = version ? sourceOf(*version) : std::nullopt;
    if (!bitmap || !source) return;
    // The file holds the picture as displayed, upright.
    const CGSize shown = picture->pixelSize();
    const ImageFileFacts facts{size_t(shown.width), size_t(shown.height), UIImageOrientation::Up};
    memory_.remember(*version, {facts, nullptr});
    desktop_.storeLater(*source, kThumbnailClass, bitmap,
                        {.orientation = picture->imageOrientation(),
                         .attributes = attributesOf(facts),
                         .made = [&memory = memory_, version = *version, facts](const CGImageRef& thumbnail) {
                             if (thumbnail) memory.remember(version, {facts, thumbnail});
                         }});
}
