// The real executable started where no display is: it must say so and stop, not run unseen.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Finished {
    bool exited = false;
    int status = -1;
    std::string stderrText;
};

// Runs the program with only the given environment; kills it (by its own id) after the timeout.
Finished runAlone(const std::string& program, std::vector<std::string> environment,
                  std::chrono::seconds timeout) {
    const fs::path errors = fs::path(testing::TempDir()) / ("toonbooth-stderr-" + std::to_string(getpid()));
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    Finished finished;
    if (spawned != 0) return finished;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return finished;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    finished.exited = WIFEXITED(status);
    finished.status = finished.exited ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    finished.stderrText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(errors);
    return finished;
}

TEST(NoDisplay, TheApplicationSaysSoInOneLineAndFails) {
    const fs::path home = fs::path(testing::TempDir()) / ("toonbooth-no-display-" + std::to_string(getpid()));
    fs::create_directories(home);
    std::vector<std::string> environment = {"HOME=" + home.string(), "PATH=/usr/bin:/bin"};
    // The sanitizer build reads its options from the environment.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);

    const Finished run = runAlone(TOONBOOTH_EXECUTABLE, environment, std::chrono::seconds(30));
    fs::remove_all(home);
    ASSERT_TRUE(run.exited) << "still running without a display";
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.stderrText, "toonbooth: cannot open the window: no display (neither DISPLAY nor "
                              "WAYLAND_DISPLAY leads to one)\n");
}

} // namespace
