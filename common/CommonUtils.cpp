#include "common/CommonUtils.h"

#include "app/Globals.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileManager.h"
#include "platform/photos/PHImageManager.h"
#include "platform/photos/PHImageRequestOptions.h"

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
    auto options = std::make_shared<PHImageRequestOptions>();
    options->synchronous = true;
    std::shared_ptr<UIImage> result = placeholderImage();
    PHImageManager::defaultManager().requestImageForAsset(asset, CGSizeMake(width, height),
                                                          PHImageContentMode::AspectFit, options,
                                                          [&result](std::shared_ptr<UIImage> image) {
                                                              if (image) result = std::move(image);
                                                          });
    return result ? result : UIImage::make();
}
