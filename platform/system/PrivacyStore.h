#pragma once

#include "platform/foundation/Result.h"

#include <string>

class AppContainer;

enum class PrivacyService { Camera, Photos };

// The four answers the platform reports for a protected service.
enum class PrivacyAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// The user's answers to the permission prompts, kept in one small JSON file:
// {"camera": "authorized", "photos": "denied"}. A missing, unreadable or corrupt file, or an
// unknown value, reads as "not determined": the user is simply asked again.
class PrivacyStore {
public:
    explicit PrivacyStore(std::string path) : path_(std::move(path)) {}

    // privacy.json in the container's settings folder.
    static PrivacyStore inContainer(const AppContainer& container);
    // The store of the running application: the one in AppContainer::current().
    static PrivacyStore forCurrentUser();

    PrivacyAuthorizationStatus status(PrivacyService service) const;
    // Written atomically; the folder is made when missing.
    Result<void> setStatus(PrivacyService service, PrivacyAuthorizationStatus status);

    const std::string& path() const { return path_; }

    static const char* keyFor(PrivacyService service);

private:
    std::string path_;
};
