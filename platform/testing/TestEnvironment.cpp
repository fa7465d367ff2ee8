#include "platform/testing/TestEnvironment.h"

#include "platform/foundation/AppContainer.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TestEnvironment::TestEnvironment(const AppContainer::Folders& given) {
    std::string pattern = (fs::temp_directory_path() / "toonbooth-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort(); // no temporary folder: nothing can be tested
    home_ = pattern;
    const fs::path home = home_;
    const auto orInHome = [&home](const std::string& folder, const char* inHome) {
        return folder.empty() ? (home / inHome).string() : folder;
    };
    container_ = std::make_shared<AppContainer>(
        AppContainer::Folders{orInHome(given.documents, ".local/share/toonbooth/Documents"),
                              orInHome(given.config, ".config/toonbooth"),
                              orInHome(given.pictures, "Pictures"), orInHome(given.cache, ".cache")});
    fs::create_directories(container_->pictures());
    AppContainer::makeCurrent(container_);
}

TestEnvironment::~TestEnvironment() {
    std::error_code ignored;
    fs::remove_all(home_, ignored);
}
