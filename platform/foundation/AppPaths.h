#pragma once

#include <string>

// Where the application keeps its files on a Linux desktop (XDG base directories).
class AppPaths {
public:
    static std::string home();
    // $XDG_DATA_HOME/toonbooth/Documents, made (with its parents) when missing.
    static std::string documents();
    // The same path, nothing made.
    static std::string documentsPath();
    // $XDG_CONFIG_HOME/toonbooth; not created here.
    static std::string config();
    // $XDG_PICTURES_DIR, else ~/Pictures.
    static std::string pictures();
    // $XDG_CACHE_HOME, else ~/.cache (shared with the desktop: thumbnails live under it).
    static std::string cache();
};
