#include "platform/ui/storyboard/StoryboardLoader.h"

#include "platform/ui/storyboard/StoryboardJsonReader.h"
#include "platform/ui/storyboard/StoryboardValidator.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// Far above any real storyboard; keeps a wrong path from reading a huge file.
constexpr std::uintmax_t kMaximumFileSize = 16 * 1024 * 1024;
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
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error) return {nullptr, fileName + ": cannot be read (" + error.message() + ")"};
    if (size > kMaximumFileSize) return {nullptr, fileName + ": too large for a storyboard"};
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) return {nullptr, fileName + ": cannot be read"};
    return loadText(text.str(), fileName);
}
