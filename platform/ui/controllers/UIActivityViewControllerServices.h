#pragma once

#include "platform/foundation/Result.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The desktop side of the share sheet's activities. The host installs the clipboard; tests
// install recorders. Opening a file defaults to the desktop's opener (xdg-open, spawned
// without a shell) and saving to the user's pictures folder.
struct UIActivityViewControllerServices {
    std::function<bool(const std::string& text)> copyText;
    std::function<bool(const std::vector<uint8_t>& png)> copyImage;
    std::function<bool(const std::string& path)> openFile;
    std::function<std::string()> saveFolder;

    static UIActivityViewControllerServices& shared();
    // The defaults: no clipboard, xdg-open, the pictures folder of the current AppContainer.
    static UIActivityViewControllerServices defaults();
    // Starts `xdg-open path` and reaps it in the background.
    static Result<void> openWithDesktop(const std::string& path);
};
