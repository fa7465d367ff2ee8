#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileManager.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/UIImage.h"

namespace {

std::optional<std::string> bundlePath(const std::string& name) {
    const Bundle& bundle = Bundle::mainBundle();
    if (name.find('.') != std::string::npos) return bundle.pathForResource(name);
    if (auto png = bundle.pathForResource(name, "png")) return png;
    return bundle.pathForResource(name, "jpg");
}

} // namespace

// Decoded at once: resources are small, and they are no user's files to remember or to make
// thumbnails of.
std::shared_ptr<UIImage> UIImage::imageNamed(const std::string& name) {
    const auto path = bundlePath(name);
    const auto bytes =
        path ? FileManager::defaultManager().readFile(*path, ImageCodec::kMaxFileBytes) : std::nullopt;
    return bytes ? imageWithData(*bytes) : nullptr;
}
