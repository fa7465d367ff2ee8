#include "platform/camera/AVCaptureDevice.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/host/PrivacyStore.h"
#include "platform/host/SystemPrompt.h"

AVAuthorizationStatus AVCaptureDevice::authorizationStatusForMediaType(const AVMediaType& mediaType) {
    if (mediaType != AVMediaTypeVideo) return AVAuthorizationStatus::Restricted;
    // The store's values are the platform's numbers.
    return static_cast<AVAuthorizationStatus>(PrivacyStore::forCurrentUser().status(PrivacyService::Camera));
}

void AVCaptureDevice::requestAccessForMediaType(const AVMediaType& mediaType,
                                                std::function<void(bool granted)> handler) {
    auto answer = [handler](bool granted) {
        if (handler) DispatchQueue::global()->async([handler, granted] { handler(granted); });
    };
    AVAuthorizationStatus status = authorizationStatusForMediaType(mediaType);
    if (status != AVAuthorizationStatus::NotDetermined)
        return answer(status == AVAuthorizationStatus::Authorized);
    // The prompt is a view, so it is asked for on the main queue.
    DispatchQueue::main()->async([answer] {
        SystemPrompt::requestAuthorization(PrivacyService::Camera,
                                           [answer](PrivacyAuthorizationStatus status) {
                                               answer(status == PrivacyAuthorizationStatus::Authorized);
                                           });
    });
}
