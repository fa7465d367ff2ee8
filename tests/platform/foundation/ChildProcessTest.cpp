#include "platform/foundation/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Kind = ChildExit::Kind;

ChildExit run(const std::string& script, std::chrono::milliseconds limit = 10s) {
    auto child = ChildProcess::spawn({"/bin/sh", "-c", script}, {});
    EXPECT_TRUE(child) << child.error().localizedDescription;
    if (!child) return {};
    auto end = child->wait(limit);
    EXPECT_TRUE(end) << end.error().localizedDescription;
    return end ? *end : ChildExit{};
}

TEST(ChildProcessTest, TellsHowTheChildEnded) {
    struct Case {
        const char* script;
        Kind kind;
        int status;
    };
    for (const Case& c :
         {Case{"exit 0", Kind::Exited, 0}, Case{"exit 3", Kind::Exited, 3},
          Case{"kill -SEGV $$", Kind::Signaled, SIGSEGV}, Case{"kill -FPE $$", Kind::Signaled, SIGFPE}}) {
        const ChildExit end = run(c.script);
        EXPECT_EQ(end.kind, c.kind) << c.script;
        EXPECT_EQ(end.status, c.status) << c.script;
        EXPECT_EQ(end.succeeded(), c.kind == Kind::Exited && c.status == 0) << c.script;
    }
}

TEST(ChildProcessTest, AChildOverItsTimeIsKilled) {
    const auto start = std::chrono::steady_clock::now();
    const ChildExit end = run("sleep 30", 200ms);
    EXPECT_EQ(end.kind, Kind::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(ChildProcessTest, HandsOverStandardInputAndNothingElse) {
    int input[2];
    ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
    ASSERT_EQ(::write(input[1], "7\n", 2), 2);
    ::close(input[1]);
    int leaked = ::open("/dev/null", O_RDONLY); // without O_CLOEXEC: must not reach the child
    auto child = ChildProcess::spawn(
        {"/bin/sh", "-c", "read n; [ ! -e /proc/self/fd/" + std::to_string(leaked) + " ] && exit $n"},
        {.standardInput = input[0]});
    ::close(input[0]);
    ::close(leaked);
    ASSERT_TRUE(child);
    const auto end = child->wait(10s);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, Kind::Exited);
    EXPECT_EQ(end->status, 7);
}

TEST(ChildProcessTest, AMissingProgramIsAnError) {
    auto child = ChildProcess::spawn({"/nonexistent/helper"}, {});
    ASSERT_FALSE(child);
    EXPECT_EQ(child.error().code, ENOENT);
    EXPECT_NE(child.error().localizedDescription.find("“helper”"), std::string::npos);

    EXPECT_TRUE(ChildProcess::spawnDetached({"true"})) << "found along PATH";
    auto detached = ChildProcess::spawnDetached({"toonbooth-no-such-helper"});
    ASSERT_FALSE(detached);
    EXPECT_EQ(detached.error().code, ENOENT);
}

} // namespace
