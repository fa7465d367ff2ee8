#include "platform/camera/AVCaptureDevice.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/system/PrivacyStore.h"
#include "platform/system/SystemPrompt.h"

AVAuthorizationStatus AVCaptureDevice::authorizationStatusForMediaType(const AVMediaType& mediaType) {
    if (mediaType != AVMediaTypeVideo) return AVAuthorizationStatus::Restricted;
    // The store's values are the platform's numbers.
    return static_cast<AVAuthorizationStatus>(PrivacyStore::forCurrentUser().status(PrivacyService::Camera));
}

void AVCaptureDevice::requestAccessForMediaType(const AVMediaType& mediaType,
                                                std::function<void(bool granted)> handler) {
    if (mediaType != AVMediaTypeVideo) {
        if (handler) DispatchQueue::global()->async([handler] { handler(false); });
        return;
    }
    SystemPrompt::Completion answer;
    if (handler)
        answer = [handler](PrivacyAuthorizationStatus status) {
            handler(status == PrivacyAuthorizationStatus::Authorized);
        };
    SystemPrompt::requestAuthorizationFromAnyQueue(PrivacyService::Camera, answer);
}
