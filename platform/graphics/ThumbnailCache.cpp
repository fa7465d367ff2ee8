#include "platform/graphics/ThumbnailCache.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileManager.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/ImageFitting.h"
#include "platform/graphics/PngTextCodec.h"
#include "platform/graphics/UprightDrawing.h"

#include <cerrno>
#include <filesystem>
#include <glib.h>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr const char* kUriKey = "Thumb::URI";
constexpr const char* kMTimeKey = "Thumb::MTime";
constexpr const char* kSizeKey = "Thumb::Size";
// A 1024 x 1024 thumbnail stored without any compression, and some.
constexpr size_t kMaxThumbnailBytes = 8u << 20;

const char* folderOf(ThumbnailCache::SizeClass size) {
    switch (size) {
    case ThumbnailCache::SizeClass::Normal:
        return "normal";
    case ThumbnailCache::SizeClass::Large:
        return "large";
    case ThumbnailCache::SizeClass::XLarge:
        return "x-large";
    case ThumbnailCache::SizeClass::XXLarge:
        return "xx-large";
    }
    return "normal";
}

template <class T> using GLibOwned = std::unique_ptr<T, decltype(&g_free)>;

std::string md5Hex(const std::string& text) {
    GLibOwned<gchar> sum(g_compute_checksum_for_string(G_CHECKSUM_MD5, text.c_str(), gssize(text.size())),
                         &g_free);
    return sum ? sum.get() : "";
}

// The standards want the cache and thumbnail folders private to the user; existing ones are
// left as they are. Nothing above the cache folder is made: a home that is gone stays gone.
Result<void> makePrivateFolders(const std::filesystem::path& root, const std::filesystem::path& folder) {
    for (const auto& path : {root.parent_path(), root, folder})
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            return NSError{"The thumbnail folder couldn’t be created", errno};
    return {};
}

bool belongsTo(const PngTextHeader& header, const ThumbnailCache::Source& source, size_t side) {
    const auto uri = header.text.find(kUriKey), mtime = header.text.find(kMTimeKey),
               size = header.text.find(kSizeKey);
    return header.width > 0 && header.height > 0 && header.width <= side && header.height <= side &&
           uri != header.text.end() && uri->second == source.uri && mtime != header.text.end() &&
           mtime->second == std::to_string(source.mtime) &&
           (size == header.text.end() || size->second == std::to_string(source.size));
}

// Upright, within the class and in a layout the writer takes.
CGImageRef storable(const CGImage& picture, UIImageOrientation orientation, size_t side) {
    const CGSize own =
        UIImageOrientationSwappedSize({CGFloat(picture.width()), CGFloat(picture.height())}, orientation);
    const CGSize fitted = fittedSize(own, {CGFloat(side), CGFloat(side)}, ImageFitMode::AspectFit);
    const bool layoutFits =
        picture.layout() == CGPixelLayout::XRGB || picture.layout() == CGPixelLayout::RGBA;
    if (fitted == own && layoutFits && orientation == UIImageOrientation::Up)
        return std::make_shared<const CGImage>(picture);
    return drawUpright(picture, orientation, size_t(fitted.width), size_t(fitted.height));
}

// One writer: thumbnails are written in the order they were made, and never pile up faster
// than the decodes that make them.
const std::shared_ptr<DispatchQueue>& pendingStores() {
    static const auto queue = DispatchQueue::makeSerial("toonbooth.graphics.thumbnail-stores");
    return queue;
}

} // namespace

size_t ThumbnailCache::sideOf(SizeClass size) {
    return size_t(128) << int(size);
}

std::optional<ThumbnailCache::SizeClass> ThumbnailCache::classCovering(double side) {
    for (SizeClass size : {SizeClass::Normal, SizeClass::Large, SizeClass::XLarge, SizeClass::XXLarge})
        if (side <= double(sideOf(size))) return size;
    return std::nullopt;
}

std::optional<ThumbnailCache::Source> ThumbnailCache::sourceOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    std::error_code ignored;
    const std::string absolute = std::filesystem::absolute(path, ignored).string();
    GLibOwned<gchar> uri(g_filename_to_uri(absolute.c_str(), nullptr, nullptr), &g_free);
    if (!uri) return std::nullopt;
    return Source{uri.get(), int64_t(info.st_mtim.tv_sec), uint64_t(info.st_size)};
}

ThumbnailCache ThumbnailCache::forCurrentUser() {
    return ThumbnailCache(AppContainer::current()->cache() + "/thumbnails");
}

std::string ThumbnailCache::pathFor(const Source& source, SizeClass size) const {
    return root_ + "/" + folderOf(size) + "/" + md5Hex(source.uri) + ".png";
}

CGImageRef ThumbnailCache::find(const Source& source, SizeClass size, PngText* attributes) const {
    const auto bytes = FileManager::defaultManager().readFile(pathFor(source, size), kMaxThumbnailBytes);
    if (!bytes) return nullptr;
    const auto header = readPngTextHeader(*bytes);
    const size_t side = sideOf(size);
    if (!header || !belongsTo(*header, source, side)) return nullptr;
    auto decoded = ImageCodec::decode(*bytes, side * side);
    if (!decoded) return nullptr;
    if (attributes) *attributes = header->text;
    return decoded->image;
}

Result<void> ThumbnailCache::store(const Source& source, SizeClass size, const CGImage& upright,
                                   const PngText& attributes) const {
    const CGImageRef picture = storable(upright, UIImageOrientation::Up, sideOf(size));
    if (!picture) return NSError{"The thumbnail couldn’t be drawn"};
    return write(source, size, *picture, attributes);
}

void ThumbnailCache::storeLater(const Source& source, SizeClass size, CGImageRef picture,
                                ThumbnailStoreOptions options) const {
    if (!picture) return;
    pendingStores()->async(
        [cache = *this, source, size, picture = std::move(picture), options = std::move(options)] {
            const CGImageRef thumbnail = storable(*picture, options.orientation, sideOf(size));
            if (thumbnail) (void)cache.write(source, size, *thumbnail, options.attributes);
            if (options.made) options.made(thumbnail);
        });
}

void ThumbnailCache::waitForPendingStores() {
    pendingStores()->sync([] {});
}

Result<void> ThumbnailCache::write(const Source& source, SizeClass size, const CGImage& thumbnail,
                                   PngText text) const {
    text.insert_or_assign(kUriKey, source.uri);
    text.insert_or_assign(kMTimeKey, std::to_string(source.mtime));
    text.insert_or_assign(kSizeKey, std::to_string(source.size));
    text.insert_or_assign("Software", "Toonbooth");
    const auto png = encodePngWithText(thumbnail, text);
    if (!png) return NSError{"The thumbnail couldn’t be encoded"};
    const std::string path = pathFor(source, size);
    if (auto folders = makePrivateFolders(root_, std::filesystem::path(path).parent_path()); !folders)
        return folders;
    return FileManager::defaultManager().writeFileAtomically(path, *png, {.mode = 0600, .durable = false});
}
