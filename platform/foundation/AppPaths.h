#pragma once

#include <string>

// Where the application keeps its files on a Linux desktop (XDG base directories).
class AppPaths {
public:
    static std::string home();
    // $XDG_DATA_HOME/toonbooth/Documents, made (with its parents) when missing.
    static std::string documents();
    // $XDG_CONFIG_HOME/toonbooth; not created here.
    static std::string config();
    // $XDG_PICTURES_DIR, else ~/Pictures.
    static std::string pictures();
    // The folder of the running executable, where its helper programs and bundle lie; "." when
    // it cannot be found.
    static std::string executableFolder();
};
