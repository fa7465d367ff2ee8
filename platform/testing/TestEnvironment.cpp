#include "platform/testing/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TestEnvironment::TestEnvironment() {
    std::string pattern = (fs::temp_directory_path() / "toonbooth-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort(); // no temporary folder: nothing can be tested
    home_ = pattern;
    for (const char* folder : {".local/share", ".config", ".cache", "Pictures"})
        fs::create_directories(fs::path(home_) / folder);
    set("HOME", home_);
    set("XDG_DATA_HOME", home_ + "/.local/share");
    set("XDG_CONFIG_HOME", home_ + "/.config");
    set("XDG_CACHE_HOME", home_ + "/.cache");
    set("XDG_PICTURES_DIR", home_ + "/Pictures");
}

TestEnvironment::~TestEnvironment() {
    for (const auto& [name, value] : saved_) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    std::error_code ignored;
    fs::remove_all(home_, ignored);
}

void TestEnvironment::set(const char* name, const std::string& value) {
    if (!saved_.count(name)) {
        const char* old = std::getenv(name);
        saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    setenv(name, value.c_str(), 1);
}
