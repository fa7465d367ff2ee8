#include "platform/ui/controllers/UIActivityViewController.h"

#include "platform/dispatch/DispatchClock.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/controllers/PresentationCard.h"
#include "platform/ui/controllers/UIActivityViewControllerServices.h"
#include "platform/ui/views/UIScreen.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

struct Encoded {
    std::vector<uint8_t> bytes;
    std::string extension;
};

// JPEG at full quality, as works are kept; PNG when JPEG fails.
std::optional<Encoded> encode(const std::shared_ptr<UIImage>& image) {
    if (auto jpeg = UIImageJPEGRepresentation(image, 1.0)) return Encoded{std::move(*jpeg), ".jpg"};
    if (auto png = UIImagePNGRepresentation(image)) return Encoded{std::move(*png), ".png"};
    return std::nullopt;
}

NumberedFileName freshNames(const std::string& folder, const std::string& extension) {
    auto seconds = DispatchClock::current()->wallNanos() / 1'000'000'000;
    return {folder + "/Toonbooth-" + std::to_string(seconds), extension, "-", 2};
}

// A new file in the temporary folder holding the bytes, for the viewer to open.
std::optional<std::string> writeTemporary(const Encoded& encoded) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "toonbooth-XXXXXX").string() + encoded.extension;
    int fd = mkstemps(pattern.data(), static_cast<int>(encoded.extension.size()));
    if (fd < 0) return std::nullopt;
    size_t written = 0;
    while (written < encoded.bytes.size()) {
        ssize_t n = write(fd, encoded.bytes.data() + written, encoded.bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    close(fd);
    if (written == encoded.bytes.size()) return pattern;
    std::filesystem::remove(pattern);
    return std::nullopt;
}

} // namespace

UIActivityViewController::UIActivityViewController(std::vector<UIActivityItem> activityItems)
    : items_(std::move(activityItems)), popover_(std::make_shared<UIPopoverPresentationController>()) {
    setModalTransitionStyle(UIModalTransitionStyle::CrossDissolve);
}

std::shared_ptr<UIActivityViewController>
UIActivityViewController::make(std::vector<UIActivityItem> activityItems) {
    return std::make_shared<UIActivityViewController>(std::move(activityItems));
}

std::vector<std::shared_ptr<UIImage>> UIActivityViewController::images() const {
    std::vector<std::shared_ptr<UIImage>> found;
    for (const auto& item : items_) {
        if (auto* image = std::get_if<std::shared_ptr<UIImage>>(&item);
            image && *image && (*image)->CGImage())
            found.push_back(*image);
    }
    return found;
}

std::vector<std::string> UIActivityViewController::texts() const {
    std::vector<std::string> found;
    for (const auto& item : items_) {
        if (auto* text = std::get_if<std::string>(&item)) found.push_back(*text);
        if (auto* url = std::get_if<NSURL>(&item)) found.push_back(url->absoluteString());
    }
    return found;
}

std::vector<std::string> UIActivityViewController::activityTitles() const {
    bool hasImages = !images().empty();
    std::vector<std::string> titles;
    if (hasImages) titles.push_back(kSaveTitle);
    if (hasImages || !texts().empty()) titles.push_back(kCopyTitle);
    if (hasImages) titles.push_back(kOpenTitle);
    titles.push_back(kCancelTitle);
    return titles;
}

bool UIActivityViewController::saveToFolder() const {
    const auto& services = UIActivityViewControllerServices::shared();
    std::string folder = services.saveFolder ? services.saveFolder() : "";
    auto pictures = images();
    if (folder.empty() || pictures.empty()) return false;
    FileManager& files = FileManager::defaultManager();
    if (!files.fileExistsAtPath(folder) && !files.createDirectoryAtPath(folder, true)) return false;
    bool all = true;
    for (const auto& picture : pictures) {
        auto encoded = encode(picture);
        all =
            encoded && files.writeNewFile(freshNames(folder, encoded->extension), encoded->bytes).ok() && all;
    }
    return all;
}

bool UIActivityViewController::copyToClipboard() const {
    const auto& services = UIActivityViewControllerServices::shared();
    auto lines = texts();
    if (!lines.empty()) {
        std::string text;
        for (const auto& line : lines)
            text += (text.empty() ? "" : "\n") + line;
        return services.copyText && services.copyText(text);
    }
    auto pictures = images();
    if (pictures.empty() || !services.copyImage) return false;
    auto png = UIImagePNGRepresentation(pictures.front());
    return png && services.copyImage(*png);
}

bool UIActivityViewController::openInViewer() const {
    const auto& services = UIActivityViewControllerServices::shared();
    auto pictures = images();
    if (pictures.empty() || !services.openFile) return false;
    auto encoded = encode(pictures.front());
    auto path = encoded ? writeTemporary(*encoded) : std::nullopt;
    return path && services.openFile(*path);
}

void UIActivityViewController::choose(bool (UIActivityViewController::*activity)() const) {
    if (chosen_) return;
    chosen_ = true;
    if (activity) (this->*activity)();
    dismissViewControllerAnimated(true);
}

void UIActivityViewController::loadView() {
    PresentationCard::Content content;
    content.title = "Share";
    auto pictures = images();
    if (!pictures.empty())
        content.picture = pictures.front();
    else if (!texts().empty())
        content.message = texts().front();
    content.width = 300;
    content.pairButtons = false;
    std::weak_ptr<UIActivityViewController> weak = sharedFrom(this);
    for (const std::string& title : activityTitles()) {
        auto activity = title == kSaveTitle   ? &UIActivityViewController::saveToFolder
                        : title == kCopyTitle ? &UIActivityViewController::copyToClipboard
                        : title == kOpenTitle ? &UIActivityViewController::openInViewer
                                              : nullptr;
        bool cancel = title == kCancelTitle;
        content.buttons.push_back(
            {title, cancel ? PresentationCard::ButtonStyle::Bold : PresentationCard::ButtonStyle::Normal,
             [weak, activity] {
                 if (auto self = weak.lock()) self->choose(activity);
             }});
    }
    setView(PresentationCard::makeScreen(content, UIScreen::mainScreen()->bounds()));
}
