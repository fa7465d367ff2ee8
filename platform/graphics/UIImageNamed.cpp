#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileManager.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/UIImage.h"

#include <map>
#include <mutex>

namespace {

std::optional<std::string> bundlePath(const std::string& name) {
    const Bundle& bundle = Bundle::mainBundle();
    if (name.find('.') != std::string::npos) return bundle.pathForResource(name);
    if (auto png = bundle.pathForResource(name, "png")) return png;
    return bundle.pathForResource(name, "jpg");
}

// The images handed out by name, held weakly: a resource is decoded once for as long as anyone
// holds it, and asking again gives the same object, so that named images compare equal. Decoded
// at once: resources are small, and they are no user's files to remember or to make thumbnails of.
class NamedImageCache {
public:
    std::shared_ptr<UIImage> imageAt(const std::string& path) {
        std::lock_guard lock(mutex_);
        if (auto alive = images_[path].lock()) return alive;
        const auto bytes = FileManager::defaultManager().readFile(path, ImageCodec::kMaxFileBytes);
        auto image = bytes ? UIImage::imageWithData(*bytes) : nullptr;
        images_[path] = image;
        std::erase_if(images_, [](const auto& entry) { return entry.second.expired(); });
        return image;
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::weak_ptr<UIImage>> images_;
};

NamedImageCache& namedImages() {
    static NamedImageCache cache;
    return cache;
}

} // namespace

std::shared_ptr<UIImage> UIImage::imageNamed(const std::string& name) {
    const auto path = bundlePath(name);
    return path ? namedImages().imageAt(*path) : nullptr;
}
