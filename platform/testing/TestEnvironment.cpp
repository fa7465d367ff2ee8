#include "platform/testing/TestEnvironment.h"

#include "platform/foundation/AppContainer.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TestEnvironment::TestEnvironment() {
    std::string pattern = (fs::temp_directory_path() / "toonbooth-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort(); // no temporary folder: nothing can be tested
    home_ = pattern;
    const fs::path home = home_;
    container_ = std::make_shared<AppContainer>(AppContainer::Folders{
        (home / ".local/share/toonbooth/Documents").string(), (home / ".config/toonbooth").string(),
        (home / "Pictures").string(), (home / ".cache").string()});
    fs::create_directories(container_->pictures());
    AppContainer::makeCurrent(container_);
}

TestEnvironment::~TestEnvironment() {
    std::error_code ignored;
    fs::remove_all(home_, ignored);
}
