#pragma once

#include <string>

// Where the application keeps its files on a Linux desktop (XDG base directories).
class AppPaths {
public:
    static std::string home();
    // $XDG_DATA_HOME/toonbooth/Documents; nothing made here (AppContainer makes it).
    static std::string documentsPath();
    // $XDG_CONFIG_HOME/toonbooth; not created here.
    static std::string config();
    // The user's pictures folder: $XDG_PICTURES_DIR when set in the environment, else the one
    // user-dirs.dirs names (translated names such as ~/Bilder included), else ~/Pictures.
    static std::string pictures();
    // $XDG_CACHE_HOME, else ~/.cache; not created here.
    static std::string cache();
    // The folder of the running executable, where its helper programs and bundle lie; "." when
    // it cannot be found.
    static std::string executableFolder();
};
