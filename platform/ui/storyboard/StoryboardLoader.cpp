#include "platform/ui/storyboard/StoryboardLoader.h"

#include "platform/foundation/RegularFile.h"
#include "platform/ui/storyboard/StoryboardJsonReader.h"
#include "platform/ui/storyboard/StoryboardValidator.h"

#include <filesystem>

namespace {
// Far above any real storyboard; keeps a wrong path from reading a huge file.
constexpr size_t kMaximumFileSize = 16 * 1024 * 1024;
} // namespace

StoryboardLoadResult StoryboardLoader::loadText(std::string_view text, const std::string& fileName) {
    StoryboardReadResult read = StoryboardJsonReader::read(text, fileName);
    if (!read.document) return {nullptr, read.error};
    if (auto problem = StoryboardValidator::validate(*read.document, StoryboardRegistry::shared()))
        return {nullptr, problem->describe(read.document->fileName, text)};
    return {std::make_shared<const StoryboardDocument>(std::move(*read.document)), ""};
}

StoryboardLoadResult StoryboardLoader::loadFile(const std::string& path) {
    std::string fileName = std::filesystem::path(path).filename().string();
    auto bytes = readRegularFile(path, kMaximumFileSize);
    if (!bytes) return {nullptr, fileName + ": cannot be read (" + bytes.error().localizedDescription + ")"};
    return loadText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), fileName);
}
