#include "platform/photos/PHPhotoLibrary.h"

#include "platform/system/PrivacyStore.h"
#include "platform/system/SystemPrompt.h"

PHAuthorizationStatus PHPhotoLibrary::authorizationStatus() {
    // The store's values are the platform's numbers.
    return static_cast<PHAuthorizationStatus>(PrivacyStore::forCurrentUser().status(PrivacyService::Photos));
}

void PHPhotoLibrary::requestAuthorization(std::function<void(PHAuthorizationStatus status)> handler) {
    SystemPrompt::Completion answer;
    if (handler)
        answer = [handler](PrivacyAuthorizationStatus status) {
            handler(static_cast<PHAuthorizationStatus>(status));
        };
    SystemPrompt::requestAuthorizationFromAnyQueue(PrivacyService::Photos, answer);
}
