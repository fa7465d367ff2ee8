#include "platform/photos/PhotoLibraryScanner.h"

#include "platform/photos/PHAsset.h"
#include "platform/photos/PhotoCreationDate.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isHidden(const fs::path& path) {
    return path.filename().string().starts_with('.');
}

} // namespace

bool PhotoLibraryScanner::isPictureName(const std::string& fileName) {
    const std::string extension = lowercase(fs::path(fileName).extension().string());
    return !fileName.starts_with('.') && (extension == ".jpg" || extension == ".jpeg" || extension == ".png");
}

std::vector<std::shared_ptr<PHAsset>> PhotoLibraryScanner::scan(const std::string& root) {
    std::vector<std::shared_ptr<PHAsset>> assets;
    std::error_code error;
    fs::recursive_directory_iterator walk(root, fs::directory_options::skip_permission_denied, error);
    for (auto end = fs::recursive_directory_iterator(); !error && walk != end; walk.increment(error)) {
        const fs::directory_entry& entry = *walk;
        std::error_code typeError;
        if (entry.is_directory(typeError)) {
            if (isHidden(entry.path())) walk.disable_recursion_pending();
            continue;
        }
        if (entry.is_regular_file(typeError) && isPictureName(entry.path().filename().string()))
            assets.push_back(
                std::make_shared<PHAsset>(entry.path().string(), photoCreationDate(entry.path().string())));
    }
    return assets;
}
