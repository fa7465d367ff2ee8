#pragma once

#include "platform/foundation/NumberedFileName.h"
#include "platform/foundation/Result.h"

#include <memory>
#include <string>

class UIImage;

// Puts pictures into the user's photo album: new JPEG files in <pictures>/Toonbooth/. A save
// never replaces a file that is already there.
class PhotoAlbumWriter {
public:
    // The album of the current user.
    PhotoAlbumWriter();
    explicit PhotoAlbumWriter(std::string albumFolder) : folder_(std::move(albumFolder)) {}

    static std::string defaultAlbumFolder();
    const std::string& folder() const { return folder_; }

    // The picture as displayed, at best JPEG quality, written atomically under a fresh name
    // "Toonbooth_YYYYMMDD_HHMMSS[_nnn].jpg" (local time). Returns the file's path once it is
    // in place.
    Result<std::string> save(const std::shared_ptr<UIImage>& image) const;

private:
    NumberedFileName freshNames() const;

    std::string folder_;
};
