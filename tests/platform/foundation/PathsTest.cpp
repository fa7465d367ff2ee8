#include "TempFolder.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/FileManager.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(PathsTest, FoldersFollowXdgVariablesElseHome) {
    struct Case {
        const char* variable;
        const char* value; // "$T" stands for the temp folder; nullptr unsets
        std::function<std::string()> lookup;
        const char* expected; // below the temp folder
    };
    const Case cases[] = {
        {"XDG_DATA_HOME", "$T/data", AppPaths::documentsPath, "data/toonbooth/Documents"},
        {"XDG_DATA_HOME", nullptr, AppPaths::documentsPath, "home/.local/share/toonbooth/Documents"},
        {"XDG_DATA_HOME", "relative/ignored", AppPaths::documentsPath, "home/.local/share/toonbooth/Documents"},
        {"XDG_CONFIG_HOME", "$T/config", AppPaths::config, "config/toonbooth"},
        {"XDG_CONFIG_HOME", nullptr, AppPaths::config, "home/.config/toonbooth"},
        {"XDG_PICTURES_DIR", "$T/photos", AppPaths::pictures, "photos"},
        {"XDG_PICTURES_DIR", nullptr, AppPaths::pictures, "home/Pictures"},
        {"XDG_CACHE_HOME", "$T/cache", AppPaths::cache, "cache"},
        {"XDG_CACHE_HOME", nullptr, AppPaths::cache, "home/.cache"},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        temp.setEnv("HOME", temp.path("home").c_str());
        std::string value = c.value ? c.value : "";
        if (value.starts_with("$T")) value = temp.path() + value.substr(2);
        temp.setEnv(c.variable, c.value ? value.c_str() : nullptr);
        EXPECT_EQ(c.lookup(), temp.path(c.expected)) << c.variable << "=" << value;
    }
}

// GLib reads user-dirs.dirs; the environment variable, which the tests use, comes first.
TEST(PathsTest, PicturesFollowTheUserDirectoriesElsePicturesInHome) {
    struct Case {
        const char* userDirs; // content of user-dirs.dirs; nullptr: no file
        const char* variable; // XDG_PICTURES_DIR in the environment ("$T" the temp folder)
        const char* expected; // below the temp folder
    };
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr, "home/Bilder"},
        {"# set by "
         "xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_PICTURES_DIR=\"$HOME/Fotos\"\n",
         nullptr, "home/Fotos"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", nullptr, "home/Pictures"}, // switched off
        {nullptr, nullptr, "home/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "$T/forced", "forced"},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        temp.setEnv("HOME", temp.path("home").c_str());
        temp.setEnv("XDG_CONFIG_HOME", temp.path("config").c_str());
        std::string variable = c.variable ? temp.path() + std::string(c.variable).substr(2) : "";
        temp.setEnv("XDG_PICTURES_DIR", c.variable ? variable.c_str() : nullptr);
        if (c.userDirs) temp.write("config/user-dirs.dirs", c.userDirs);
        EXPECT_EQ(AppPaths::pictures(), temp.path(c.expected))
            << (c.userDirs ? c.userDirs : "no user-dirs.dirs");
    }
}

TEST(PathsTest, CacheFollowsXdgCacheHomeElseHome) {
    TempFolder temp;
    temp.setEnv("HOME", temp.path("home").c_str());
    temp.setEnv("XDG_CACHE_HOME", temp.path("cache").c_str());
    EXPECT_EQ(AppPaths::cache(), temp.path("cache"));
    temp.setEnv("XDG_CACHE_HOME", "relative");
    EXPECT_EQ(AppPaths::cache(), temp.path("home/.cache"));
}

// The host reads the folders from the environment once; the Documents folder of the current
// container is made when asked for.
TEST(PathsTest, DocumentsIsCreatedOnDemandAndIsWhatTheFileManagerReports) {
    TempFolder temp;
    temp.setEnv("XDG_DATA_HOME", temp.path("deep/data").c_str());
    temp.setEnv("XDG_CACHE_HOME", temp.path("cache").c_str());
    auto container = AppContainer::fromEnvironment();
    EXPECT_EQ(container->config(), AppPaths::config());
    EXPECT_EQ(container->pictures(), AppPaths::pictures());
    EXPECT_EQ(container->cache(), temp.path("cache"));
    temp.setEnv("XDG_DATA_HOME", nullptr); // read once: later changes do not count
    std::string documents = temp.path("deep/data/toonbooth/Documents");
    ASSERT_FALSE(std::filesystem::exists(documents));
    AppContainer::makeCurrent(container);

    auto urls = FileManager::defaultManager().URLsForDirectory(NSSearchPathDirectory::NSDocumentDirectory);
    ASSERT_FALSE(urls.empty());
    EXPECT_EQ(urls.front().path(), documents);
    EXPECT_TRUE(std::filesystem::is_directory(documents));
    EXPECT_EQ(NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory::NSDocumentDirectory,
                                                  NSSearchPathDomainMask::NSUserDomainMask, true),
              std::vector<std::string>{documents});
}

} // namespace
