#include "platform/foundation/ChildProcess.h"

#include "platform/foundation/FileErrors.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

// posix_spawn's file actions, freed on every road out.
class FileActions {
public:
    FileActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    int prepare(const ChildProcess::Options& options) {
        int failed =
            options.standardInput >= 0
                ? ::posix_spawn_file_actions_adddup2(&actions_, options.standardInput, STDIN_FILENO)
                : ::posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        for (int output : {STDOUT_FILENO, STDERR_FILENO}) {
            if (options.quiet && !failed)
                failed = ::posix_spawn_file_actions_addopen(&actions_, output, "/dev/null", O_WRONLY, 0);
        }
        if (!failed) failed = ::posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
        return failed;
    }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// Through syscall(): glibc 2.36's <sys/pidfd.h> declares pidfd_open without C linkage for C++.
int openProcessDescriptor(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

ChildExit exitOf(int status) {
    if (WIFSIGNALED(status)) return {ChildExit::Kind::Signaled, WTERMSIG(status)};
    return {ChildExit::Kind::Exited, WEXITSTATUS(status)};
}

Result<pid_t> start(const std::vector<std::string>& arguments, const ChildProcess::Options& options,
                    bool searchPath) {
    const std::string what =
        "The program " + quotedFileName(arguments.empty() ? "" : arguments[0]) + " couldn’t be started";
    if (arguments.empty()) return systemError(what, EINVAL);
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    FileActions actions;
    if (const int failed = actions.prepare(options)) return systemError(what, failed);
    pid_t pid = -1;
    const auto spawn = searchPath ? ::posix_spawnp : ::posix_spawn;
    if (const int failed = spawn(&pid, argv[0], actions.get(), nullptr, argv.data(), environ))
        return systemError(what, failed);
    return pid;
}

} // namespace

Result<ChildProcess> ChildProcess::spawn(const std::vector<std::string>& arguments, const Options& options) {
    auto pid = start(arguments, options, false);
    if (!pid) return pid.error();
    return ChildProcess(*pid);
}

Result<void> ChildProcess::spawnDetached(const std::vector<std::string>& arguments) {
    auto pid = start(arguments, {.quiet = false}, true);
    if (!pid) return pid.error();
    // Reaped off the caller's thread, so that it never lingers as a zombie.
    std::thread([pid = *pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR)
            continue;
    }).detach();
    return {};
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}

ChildProcess::~ChildProcess() {
    if (pid_ < 0) return;
    ::kill(pid_, SIGKILL);
    (void)reap(true);
}

Result<ChildExit> ChildProcess::wait(std::chrono::milliseconds timeLimit) {
    if (pid_ < 0) return systemError("The child process was already waited for", ECHILD);
    const bool ended = endsWithin(timeLimit);
    if (!ended) ::kill(pid_, SIGKILL);
    return reap(!ended);
}

bool ChildProcess::endsWithin(std::chrono::milliseconds timeLimit) const {
    const int pidfd = openProcessDescriptor(pid_);
    if (pidfd >= 0) {
        pollfd ready{pidfd, POLLIN, 0};
        int polled = 0;
        const auto deadline = std::chrono::steady_clock::now() + timeLimit;
        do {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            polled = ::poll(&ready, 1, static_cast<int>(std::max<int64_t>(0, left.count())));
        } while (polled < 0 && errno == EINTR);
        ::close(pidfd);
        return polled > 0;
    }
    // Kernels before 5.3 have no process descriptors: look every few milliseconds instead.
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Result<ChildExit> ChildProcess::reap(bool killed) {
    int status = 0;
    pid_t done = -1;
    do {
        done = ::waitpid(pid_, &status, 0);
    } while (done < 0 && errno == EINTR);
    pid_ = -1;
    if (done < 0) return systemError("The child process couldn’t be waited for", errno);
    if (killed) return ChildExit{ChildExit::Kind::TimedOut, SIGKILL};
    return exitOf(status);
}
