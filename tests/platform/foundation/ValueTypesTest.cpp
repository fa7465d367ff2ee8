#include "platform/dispatch/Clock.h"
#include "platform/foundation/NSDate.h"
#include "platform/foundation/NSURL.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(NSURLTest, FileURLsEncodeAndDecodeTheirPath) {
    auto url = NSURL::fileURLWithPath("/data/My Work/img_1.jpg");
    EXPECT_EQ(url.absoluteString(), "file:///data/My%20Work/img_1.jpg");
    EXPECT_EQ(url.scheme(), "file");
    EXPECT_TRUE(url.isFileURL());
    EXPECT_EQ(url.path(), "/data/My Work/img_1.jpg");
    EXPECT_EQ(url.lastPathComponent(), "img_1.jpg");

    auto folder = NSURL::fileURLWithPath("/data/Documents/").URLByAppendingPathComponent("MyWork");
    EXPECT_EQ(folder.path(), "/data/Documents/MyWork");
}

TEST(NSURLTest, StringsNeedASchemeAndNoBlanks) {
    struct Case {
        const char* text;
        const char* scheme; // nullptr: not a URL
        const char* path;
    };
    const Case cases[] = {
        {"https://example.com/app/id1?mt=8#top", "https", "/app/id1"},
        {"HTTPS://example.com", "https", ""},
        {"app-settings:", "app-settings", ""},
        {"mailto:someone@example.com", "mailto", "someone@example.com"},
        {"file:///tmp/a%20b", "file", "/tmp/a b"},
        {"no scheme here", nullptr, nullptr},
        {"example.com/path", nullptr, nullptr},
        {"https://exa mple.com", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        auto url = NSURL::URLWithString(c.text);
        ASSERT_EQ(url.has_value(), c.scheme != nullptr) << c.text;
        if (!url) continue;
        EXPECT_EQ(url->absoluteString(), c.text);
        EXPECT_EQ(url->scheme(), c.scheme) << c.text;
        EXPECT_EQ(url->path(), c.path) << c.text;
    }
}

TEST(NSDateTest, NowComesFromTheDispatchWallClock) {
    auto clock = std::make_shared<ManualClock>(1'600'000'000s + 730ms);
    DispatchClock::install(clock);
    EXPECT_DOUBLE_EQ(NSDate::date().timeIntervalSince1970(), 1'600'000'000.73);
    clock->advance(1500ms);
    EXPECT_DOUBLE_EQ(NSDate::date().timeIntervalSince1970(), 1'600'000'002.23);
    DispatchClock::install(nullptr);
    EXPECT_GT(NSDate::date().timeIntervalSince1970(), 1'600'000'000);
}

} // namespace
