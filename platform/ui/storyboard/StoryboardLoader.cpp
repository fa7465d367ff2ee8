#include "platform/ui/storyboard/StoryboardLoader.h"

#include "platform/foundation/RegularFile.h"
#include "platform/ui/storyboard/StoryboardJsonReader.h"
#include "platform/ui/storyboard/StoryboardValidator.h"

#include <filesystem>

namespace {
// Far above any real storyboard; keeps a wrong path from reading a huge file.
constexpr size_t kMaximumFileSize = 16 * 1024 * 1024;
} // namespace

Result<std::shared_ptr<const StoryboardDocument>> StoryboardLoader::loadText(std::string_view text,
                                                                             const std::string& fileName) {
    auto document = StoryboardJsonReader::read(text, fileName);
    if (!document) return document.error();
    if (auto valid = StoryboardValidator::validate(*document, text, StoryboardRegistry::shared()); !valid)
        return valid.error();
    return std::make_shared<const StoryboardDocument>(std::move(document).value());
}

Result<std::shared_ptr<const StoryboardDocument>> StoryboardLoader::loadFile(const std::string& path) {
    std::string fileName = std::filesystem::path(path).filename().string();
    auto bytes = readRegularFile(path, kMaximumFileSize);
    if (!bytes)
        return NSError{fileName + ": cannot be read (" + bytes.error().localizedDescription + ")",
                       bytes.error().code};
    return loadText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), fileName);
}
