#include "common/CommonUtils.h"

#include "app/Globals.h"
#include "common/AssetImageRequest.h"
#include "platform/foundation/AppContainer.h"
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
    // Documents itself may be what could not be made (a full disk): that is the cause to tell.
    if (auto made = AppContainer::current()->makeDocuments(); !made)
        return printFolderError(made.error().localizedDescription);
    const std::string path = documents.front().URLByAppendingPathComponent(folderName).path();
    if (fileManager.fileExistsAtPath(path)) return;
    NSError error;
    if (!fileManager.createDirectoryAtPath(path, false, &error)) printFolderError(error.localizedDescription);
}

std::shared_ptr<UIImage> CommonUtils::imageForAsset(const std::shared_ptr<PHAsset>& asset, CGFloat width,
                                                    CGFloat height) {
    if (auto image = requestAssetImageNow(asset, CGSizeMake(width, height))) return image;
    const auto& placeholder = placeholderImage();
    return placeholder ? placeholder : UIImage::make();
}
