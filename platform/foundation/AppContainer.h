#pragma once

#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/Result.h"

#include <memory>
#include <string>

// What one application keeps on disk: its Documents, its settings folder with the standard user
// defaults, the user's pictures folder and the cache folder. The host reads the folders from the
// environment once at start; a test gives folders of its own, so no test touches the process's
// environment.
class AppContainer {
public:
    struct Folders {
        std::string documents;
        std::string config;
        std::string pictures;
        std::string cache;
    };

    explicit AppContainer(Folders folders);
    // The folders AppPaths reads from the environment now.
    static std::shared_ptr<AppContainer> fromEnvironment();

    const Folders& folders() const { return folders_; }
    // Made (with its parents) when missing.
    std::string documents() const;
    // The same, with the reason when it could not be made (a full disk, say).
    Result<std::string> makeDocuments() const;
    const std::string& config() const { return folders_.config; }
    const std::string& pictures() const { return folders_.pictures; }
    const std::string& cache() const { return folders_.cache; }
    // config()/defaults.json, read when first used.
    NSUserDefaults& userDefaults() { return userDefaults_; }

    // The container of the application this process runs: the one its host made current (held
    // weakly), else one read from the environment when first needed and kept for the process's
    // life. The platform's static entry points (standard user defaults, the Documents lookup, the
    // photo library) go through it. Any thread.
    static std::shared_ptr<AppContainer> current();
    static void makeCurrent(const std::shared_ptr<AppContainer>& container);

private:
    Folders folders_;
    NSUserDefaults userDefaults_;
};
