#include "common/CommonUtils.h"

#include "platform/foundation/FileManager.h"

#include <iostream>

namespace {

void printFolderError(const std::string& description) {
    std::cout << "Error creating images folder in documents dir: " << description << std::endl;
}

} // namespace

void CommonUtils::createFolder(const std::string& folderName) {
    FileManager& fileManager = FileManager::defaultManager();
    const auto documents = fileManager.URLsForDirectory(NSSearchPathDirectory::NSDocumentDirectory,
                                                        NSSearchPathDomainMask::NSUserDomainMask);
    if (documents.empty()) return printFolderError("there is no Documents folder");
    const std::string path = documents.front().URLByAppendingPathComponent(folderName).path();
    if (fileManager.fileExistsAtPath(path)) return;
    NSError error;
    if (!fileManager.createDirectoryAtPath(path, false, &error)) printFolderError(error.localizedDescription);
}
