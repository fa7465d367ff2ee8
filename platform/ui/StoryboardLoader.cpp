#include "platform/ui/StoryboardLoader.h"

#include "platform/foundation/RegularFile.h"
#include "platform/ui/StoryboardJsonReader.h"
#include "platform/ui/StoryboardValidator.h"

#include <filesystem>

namespace {
// Far above any real storyboard; keeps a wrong path from reading a huge file.
constexpr size_t kMaximumFileSize = 16 * 1024 * 1024;
} // namespace

StoryboardLoadResult StoryboardLoader::loadText(std::string_view text, const std::string& fileName) {
    StoryboardReadResult read = StoryboardJsonReader::read(text, fileName);
    if (!read.document) return {nullptr, read.error};
    std::string problem = StoryboardValidator::validate(*read.document, StoryboardRegistry::shared());
    if (!problem.empty()) return {nullptr, problem};
    return {std::make_shared<const StoryboardDocument>(std::move(*read.document)), ""};
}

StoryboardLoadResult StoryboardLoader::loadFile(const std::string& path) {
    std::string fileName = std::filesystem::path(path).filename().string();
    auto bytes = readRegularFile(path, kMaximumFileSize);
    if (!bytes) return {nullptr, fileName + ": cannot be read (" + bytes.error().localizedDescription + ")"};
    return loadText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), fileName);
}
