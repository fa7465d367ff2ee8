#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

// A private X server for window tests and measurements: Xvfb on the first free display,
// stopped (by its own process id) when this object goes.
class XvfbServer {
public:
    // nullptr when Xvfb is not installed or does not come up.
    static std::unique_ptr<XvfbServer> start(int width = 1280, int height = 1024);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":<n>", for DISPLAY.
    const std::string& display() const { return display_; }

    static bool isInstalled();

private:
    XvfbServer(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}

    pid_t pid_;
    std::string display_;
};
