#pragma once

#include <memory>
#include <string>
#include <vector>

class PHAsset;

// Finds the photo library's pictures: every JPEG and PNG file under a folder, at any depth.
// Hidden files and folders are left out (half-written files of atomic saves among them),
// and folder links are not followed, so a link loop cannot trap the walk.
class PhotoLibraryScanner {
public:
    // In no particular order; empty when the folder is missing or unreadable.
    static std::vector<std::shared_ptr<PHAsset>> scan(const std::string& root);
    static bool isPictureName(const std::string& fileName);

private:
    static std::vector<std::string> picturePaths(const std::string& root);
};
