#include "platform/photos/PhotoLibraryScanner.h"

#include "platform/graphics/ParallelRanges.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PhotoCreationDate.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Roughly what reading one file's date costs, in bytes touched: a file system look-up, the
// first kilobytes of the file and the EXIF block.
constexpr size_t kDateReadCost = 64u << 10;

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

std::vector<std::string> PhotoLibraryScanner::picturePaths(const std::string& root) {
    std::vector<std::string> paths;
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
            paths.push_back(entry.path().string());
    }
    return paths;
}

std::vector<std::shared_ptr<PHAsset>> PhotoLibraryScanner::scan(const std::string& root) {
    const std::vector<std::string> paths = picturePaths(root);
    std::vector<std::shared_ptr<PHAsset>> assets(paths.size());
    // Each date is a small read at the start of its file: many at once keep the disk and the
    // cores busy.
    parallelRanges(paths.size(), kDateReadCost, [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            assets[i] = std::make_shared<PHAsset>(paths[i], photoCreationDate(paths[i]));
    });
    return assets;
}
