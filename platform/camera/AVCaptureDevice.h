#pragma once

#include <functional>
#include <string>

using AVMediaType = std::string;
// The platform's four-character code for video.
inline const AVMediaType AVMediaTypeVideo = "vide";

// Raw values as the platform numbers them.
enum class AVAuthorizationStatus : int { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// Camera permission. The user is asked once, through the system prompt; the answer is kept
// in the privacy store and changed only in the settings sheet. Video is the only media type
// this desktop protects and offers; any other reads as restricted.
class AVCaptureDevice {
public:
    static AVAuthorizationStatus authorizationStatusForMediaType(const AVMediaType& mediaType);
    // Asks when the user has not decided yet; a decided answer comes back without asking.
    // The handler runs on a background queue: callers hop to the main queue themselves.
    static void requestAccessForMediaType(const AVMediaType& mediaType,
                                          std::function<void(bool granted)> handler);
};
