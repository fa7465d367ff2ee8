#pragma once

#include <string>

class UIViewController;

// The alert's words when the photo library may not be written to.
inline constexpr const char* kCannotSavePhotoTitle = "Can not save Photo!";
inline constexpr const char* kNoPhotoSaveAccessMessage =
    "You have not given permission for save photo. \nGoto settings and give permission to save Photo.";

// The alert that tells the user a permission is missing and offers the settings page.
class PermissionAlert {
public:
    // Title and message as given, then "Cancel" and "Setting" (which opens the settings page).
    static void present(UIViewController& presenter, const std::string& title, const std::string& message);
    // The system settings page of this application.
    static void openAppSettings();
};
