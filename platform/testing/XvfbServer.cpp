#include "platform/testing/XvfbServer.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";

bool displayTaken(int number) {
    const std::string n = std::to_string(number);
    return std::filesystem::exists("/tmp/.X" + n + "-lock") ||
           std::filesystem::exists("/tmp/.X11-unix/X" + n);
}

bool waitForSocket(int number, pid_t pid) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (std::filesystem::exists(socket)) return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return false; // it died (display raced away)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

} // namespace

bool XvfbServer::isInstalled() {
    return access(kXvfb, X_OK) == 0;
}

std::unique_ptr<XvfbServer> XvfbServer::start(int width, int height) {
    if (!isInstalled()) return nullptr;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    for (int number = 90 + static_cast<int>(getpid() % 100); number < 400; ++number) {
        if (displayTaken(number)) continue;
        const std::string display = ":" + std::to_string(number);
        std::vector<std::string> args = {kXvfb, display, "-screen", "0", screen, "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // Its start-up chatter would drown the test output.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, kXvfb, &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) return nullptr;
        if (waitForSocket(number, pid)) return std::unique_ptr<XvfbServer>(new XvfbServer(pid, display));
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return nullptr;
}

XvfbServer::~XvfbServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
