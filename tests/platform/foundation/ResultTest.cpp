#include "platform/foundation/Result.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Failure is the error's presence, not its contents: SDL_GetError() and the like can give an
// empty text, and most errors carry no errno.
TEST(ResultTest, AnErrorWithoutWordsOrCodeIsStillAnError) {
    const Result<std::string> text = NSError{};
    const Result<void> nothing = NSError{};
    EXPECT_FALSE(text);
    EXPECT_FALSE(nothing);
    EXPECT_TRUE(Result<void>());
    EXPECT_TRUE(Result<std::string>(std::string()));
}

// The error a caller sees is the one made at the bottom, after moves and re-wrapping on the
// way up (the usual `return inner.error();`).
TEST(ResultTest, TheErrorKeepsItsWordsAndCodeOnTheWayUp) {
    Result<std::unique_ptr<int>> bottom = NSError{"The file “a” couldn’t be opened", ENOENT};
    Result<std::unique_ptr<int>> moved = std::move(bottom);
    const Result<void> middle = moved.error();
    const Result<std::string> top = middle.error();
    ASSERT_FALSE(top);
    EXPECT_EQ(top.error().localizedDescription, "The file “a” couldn’t be opened");
    EXPECT_EQ(top.error().code, ENOENT);

    Result<std::unique_ptr<int>> value = std::make_unique<int>(7);
    const std::unique_ptr<int> taken = std::move(value).value();
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, 7);
}

#ifndef NDEBUG
TEST(ResultDeathTest, ReadingTheWrongSideIsCaughtInDebugBuilds) {
    const Result<int> failed = NSError{"no"};
    const Result<void> done;
    EXPECT_DEATH((void)failed.value(), "ok\\(\\)");
    EXPECT_DEATH((void)done.error(), "failed_");
}
#endif

} // namespace
