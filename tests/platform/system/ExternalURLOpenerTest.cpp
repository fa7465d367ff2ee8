#include "platform/system/ExternalURLOpener.h"

#include <gtest/gtest.h>

namespace {

TEST(ExternalURLOpener, HandsWebAndMailLinksOverAsOneArgument) {
    const std::string links[] = {
        "https://example.com/app?id=1&mt=8",
        "HTTP://example.com",
        "mailto:someone@example.com",
        // Shell syntax means nothing without a shell: it stays one literal argument.
        "https://example.com/$(rm -rf ~);echo 'x' | cat",
    };
    for (const auto& link : links) {
        auto arguments = ExternalURLOpener::argumentsFor(link);
        ASSERT_TRUE(arguments) << link;
        EXPECT_EQ(*arguments, (std::vector<std::string>{"xdg-open", link})) << link;
    }
}

TEST(ExternalURLOpener, RefusesEverythingElse) {
    const std::string links[] = {
        "",
        "example.com",
        "file:///etc/passwd",
        "app-settings:",
        "javascript:alert(1)",
        "https:",
        "-n https://example.com",
        "https://example.com/\nrm",
        "ftp://example.com",
    };
    for (const auto& link : links) {
        EXPECT_FALSE(ExternalURLOpener::argumentsFor(link)) << link;
        EXPECT_FALSE(ExternalURLOpener::open(link)) << link;
    }
}

} // namespace
