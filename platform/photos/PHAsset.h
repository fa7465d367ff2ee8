#pragma once

#include "platform/foundation/NSDate.h"
#include "platform/foundation/NSObject.h"

#include <memory>
#include <string>

class PHFetchOptions;
class PHFetchResult;

// Raw values as the platform numbers them.
enum class PHAssetMediaType : int { Unknown = 0, Image = 1, Video = 2, Audio = 3 };

// One picture of the photo library: a JPEG or PNG file under the pictures folder.
class PHAsset : public NSObject {
public:
    PHAsset(std::string path, NSDate creationDate) : path_(std::move(path)), creationDate_(creationDate) {}

    // Every asset of the type in the pictures folder; only images exist here. Options may be null.
    static std::shared_ptr<PHFetchResult> fetchAssetsWithMediaType(PHAssetMediaType mediaType,
                                                                   const PHFetchOptions* options);

    // Stable across fetches: the file's path.
    const std::string& localIdentifier() const { return path_; }
    const std::string& filePath() const { return path_; }
    PHAssetMediaType mediaType() const { return PHAssetMediaType::Image; }
    // When the photo was taken (EXIF), else when the file was last written.
    NSDate creationDate() const { return creationDate_; }

    // The same picture, also when two fetches made two objects for it.
    bool isEqual(const std::shared_ptr<PHAsset>& other) const { return other && other->path_ == path_; }

private:
    std::string path_;
    NSDate creationDate_;
};
