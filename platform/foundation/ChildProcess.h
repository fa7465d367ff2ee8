#pragma once

#include "platform/foundation/Result.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// How a child process ended.
struct ChildExit {
    enum class Kind { Exited, Signaled, TimedOut };
    Kind kind = Kind::Exited;
    int status = 0; // the exit status, or the signal that ended it

    bool succeeded() const { return kind == Kind::Exited && status == 0; }
};

// A program run as a child process. It is started with posix_spawn, never by fork: this
// process's other threads may hold locks that a forked copy would find taken for ever. The
// child gets only its three standard descriptors; a child still running when this object goes
// is killed and reaped.
class ChildProcess {
public:
    struct Options {
        // Handed over as the child's standard input; -1 gives it /dev/null.
        int standardInput = -1;
        // The child's output and messages go to /dev/null instead of ours.
        bool quiet = true;
    };

    // arguments[0] is the program's path (no search along PATH).
    static Result<ChildProcess> spawn(const std::vector<std::string>& arguments, const Options& options);
    // Starts arguments[0], looked up along PATH, and lets it run on: a thread of ours reaps it
    // when it ends. It shares our standard output and error, and gets no other descriptor.
    static Result<void> spawnDetached(const std::vector<std::string>& arguments);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Waits for the end, at most timeLimit; a child still running then is killed (TimedOut).
    Result<ChildExit> wait(std::chrono::milliseconds timeLimit);

private:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}

    bool endsWithin(std::chrono::milliseconds timeLimit) const;
    Result<ChildExit> reap(bool killed);

    pid_t pid_ = -1; // -1 once reaped
};
