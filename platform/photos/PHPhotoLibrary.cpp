#include "platform/photos/PHPhotoLibrary.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/host/PrivacyStore.h"
#include "platform/host/SystemPrompt.h"

PHAuthorizationStatus PHPhotoLibrary::authorizationStatus() {
    // The store's values are the platform's numbers.
    return static_cast<PHAuthorizationStatus>(PrivacyStore::forCurrentUser().status(PrivacyService::Photos));
}

void PHPhotoLibrary::requestAuthorization(std::function<void(PHAuthorizationStatus status)> handler) {
    auto answer = [handler](PHAuthorizationStatus status) {
        if (handler) DispatchQueue::global()->async([handler, status] { handler(status); });
    };
    PHAuthorizationStatus status = authorizationStatus();
    if (status != PHAuthorizationStatus::NotDetermined) return answer(status);
    // The prompt is a view, so it is asked for on the main queue.
    DispatchQueue::main()->async([answer] {
        SystemPrompt::requestAuthorization(PrivacyService::Photos,
                                           [answer](PrivacyAuthorizationStatus status) {
                                               answer(static_cast<PHAuthorizationStatus>(status));
                                           });
    });
}
