#include "platform/foundation/Bundle.h"
#include "platform/graphics/UIImage.h"

namespace {

std::optional<std::string> bundlePath(const std::string& name) {
    const Bundle& bundle = Bundle::mainBundle();
    if (name.find('.') != std::string::npos) return bundle.pathForResource(name);
    if (auto png = bundle.pathForResource(name, "png")) return png;
    return bundle.pathForResource(name, "jpg");
}

} // namespace

std::shared_ptr<UIImage> UIImage::imageNamed(const std::string& name) {
    const auto path = bundlePath(name);
    return path ? imageWithContentsOfFile(*path) : nullptr;
}
