#pragma once

#include <functional>

// Raw values as the platform numbers them. Limited is never reported here: access to the
// pictures folder is all or nothing.
enum class PHAuthorizationStatus : int {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
    Limited = 4
};

// Photo library permission, asked once through the system prompt and kept in the privacy
// store, like the camera's.
class PHPhotoLibrary {
public:
    static PHAuthorizationStatus authorizationStatus();
    // Asks when the user has not decided yet; a decided answer comes back without asking.
    // The handler runs on a background queue.
    static void requestAuthorization(std::function<void(PHAuthorizationStatus status)> handler);
};
