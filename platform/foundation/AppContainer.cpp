#include "platform/foundation/AppContainer.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/FileManager.h"

#include <filesystem>
#include <mutex>

namespace {

struct CurrentContainer {
    std::mutex mutex;
    std::weak_ptr<AppContainer> made;
    std::shared_ptr<AppContainer> fromEnvironment;
};

// Never destroyed: background work may still look a folder up while the process exits.
CurrentContainer& currentContainer() {
    static auto* instance = new CurrentContainer;
    return *instance;
}

} // namespace

AppContainer::AppContainer(Folders folders)
    : folders_(std::move(folders)),
      userDefaults_((std::filesystem::path(folders_.config) / "defaults.json").string()) {}

std::shared_ptr<AppContainer> AppContainer::fromEnvironment() {
    return std::make_shared<AppContainer>(
        Folders{AppPaths::documentsPath(), AppPaths::config(), AppPaths::pictures(), AppPaths::cache()});
}

std::string AppContainer::documents() const {
    // A failure to make it shows up when the folder is used.
    auto made = makeDocuments();
    return made ? *made : folders_.documents;
}

Result<std::string> AppContainer::makeDocuments() const {
    NSError error;
    if (!FileManager::defaultManager().createDirectoryAtPath(folders_.documents, true, &error)) return error;
    return folders_.documents;
}

std::shared_ptr<AppContainer> AppContainer::current() {
    auto& current = currentContainer();
    std::lock_guard lock(current.mutex);
    if (auto made = current.made.lock()) return made;
    if (!current.fromEnvironment) current.fromEnvironment = fromEnvironment();
    return current.fromEnvironment;
}

void AppContainer::makeCurrent(const std::shared_ptr<AppContainer>& container) {
    auto& current = currentContainer();
    std::lock_guard lock(current.mutex);
    current.made = container;
}
