#include "common/CommonUtils.h"

#include "platform/foundation/AppPaths.h"
#include "platform/testing/TestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(CommonUtilsTest, CreateFolderMakesOnlyWhatIsMissing) {
    struct Case {
        const char* name;
        std::function<void(const std::string& documents)> before;
        bool isFolderAfter;
        bool printed;
    };
    const Case cases[] = {
        {"MyWork", [](const std::string&) {}, true, false},
        {"Existing", [](const std::string& d) { fs::create_directory(d + "/Existing"); }, true, false},
        {"AFile", [](const std::string& d) { std::ofstream(d + "/AFile") << "x"; }, false, false},
        {"Missing/Child", [](const std::string&) {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnvironment environment;
        const std::string documents = AppPaths::documents();
        c.before(documents);
        testing::internal::CaptureStdout();
        CommonUtils::createFolder(c.name);
        CommonUtils::createFolder(c.name);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(fs::is_directory(documents + "/" + c.name), c.isFolderAfter);
        if (!c.printed) {
            EXPECT_EQ(printed, "");
            continue;
        }
        EXPECT_EQ(printed.rfind("Error creating images folder in documents dir: ", 0), 0u) << printed;
        EXPECT_FALSE(fs::exists(documents + "/Missing")) << "no intermediate folders";
    }
}
