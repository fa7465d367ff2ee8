#include "works/WorkFile.h"

#include "platform/foundation/FileManager.h"
#include "platform/foundation/NSDate.h"
#include "platform/graphics/ImageFileLoader.h"

namespace {

constexpr double kBestQuality = 1.0;

Result<void> ensureFolder(const std::string& folder) {
    FileManager& fileManager = FileManager::defaultManager();
    bool isDirectory = false;
    if (fileManager.fileExistsAtPath(folder, &isDirectory) && isDirectory) return {};
    NSError error;
    if (!fileManager.createDirectoryAtPath(folder, false, &error)) return error;
    return {};
}

WorkFileResult failed(NSError error) {
    return {WorkFileResult::Outcome::WriteFailed, "", std::move(error)};
}

} // namespace

std::optional<std::string> worksFolderPath() {
    const auto documents = NSSearchPathForDirectoriesInDomains(
        NSSearchPathDirectory::NSDocumentDirectory, NSSearchPathDomainMask::NSUserDomainMask, true);
    if (documents.empty()) return std::nullopt;
    return documents.front() + "/" + kWorksFolderName;
}

NumberedFileName workFileNames(int64_t seconds) {
    return {"img_" + std::to_string(seconds), ".jpg"};
}

static WorkFileResult storeWork(const std::shared_ptr<UIImage>& image) {
    // Truncated toward zero: a save at N.73 seconds is named N.
    const auto seconds = static_cast<int64_t>(NSDate::date().timeIntervalSince1970());
    const auto folder = worksFolderPath();
    if (!folder) return failed({"There is no Documents folder."});
    const auto data = UIImageJPEGRepresentation(image, kBestQuality);
    if (!data) return {};
    if (auto made = ensureFolder(*folder); !made) return failed(made.error());
    NumberedFileName names = workFileNames(seconds);
    names.stem = *folder + "/" + names.stem;
    auto path = FileManager::defaultManager().writeNewFile(names, *data);
    if (!path) return failed(path.error());
    return {WorkFileResult::Outcome::Written, std::move(path).value(), {}};
}

WorkFileResult writeWorkFile(const std::shared_ptr<UIImage>& image) {
    WorkFileResult result = storeWork(image);
    // The gallery then shows the work from its thumbnail without reading the file.
    if (result.outcome == WorkFileResult::Outcome::Written)
        ImageFileLoader::forCurrentUser().rememberWrittenPicture(result.path, image);
    return result;
}
