#include "platform/system/PrivacyStore.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class PrivacyStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("privacy-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        path = (folder / "toonbooth" / "privacy.json").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    void writeRaw(const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << text;
    }

    fs::path folder;
    std::string path;
};

TEST_F(PrivacyStoreTest, AnswersSurviveANewStore) {
    PrivacyStore store(path);
    EXPECT_EQ(store.status(PrivacyService::Camera), PrivacyAuthorizationStatus::NotDetermined);
    ASSERT_TRUE(store.setStatus(PrivacyService::Camera, PrivacyAuthorizationStatus::Authorized));
    ASSERT_TRUE(store.setStatus(PrivacyService::Photos, PrivacyAuthorizationStatus::Denied));

    PrivacyStore reopened(path);
    EXPECT_EQ(reopened.status(PrivacyService::Camera), PrivacyAuthorizationStatus::Authorized);
    EXPECT_EQ(reopened.status(PrivacyService::Photos), PrivacyAuthorizationStatus::Denied);
    ASSERT_TRUE(reopened.setStatus(PrivacyService::Camera, PrivacyAuthorizationStatus::Restricted));
    EXPECT_EQ(store.status(PrivacyService::Camera), PrivacyAuthorizationStatus::Restricted);
    EXPECT_EQ(store.status(PrivacyService::Photos), PrivacyAuthorizationStatus::Denied);
}

TEST_F(PrivacyStoreTest, LeavesOnlyTheFileBehind) {
    PrivacyStore store(path);
    ASSERT_TRUE(store.setStatus(PrivacyService::Photos, PrivacyAuthorizationStatus::Authorized));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"privacy.json"});
}

TEST_F(PrivacyStoreTest, BadFilesReadAsNotDeterminedAndAreReplaced) {
    const std::string contents[] = {
        "{\"camera\": \"auth",        "[1, 2, 3]", "{\"camera\": 3}", "{\"camera\": \"maybe\"}",
        std::string("\0\xff\xfe", 3),
    };
    for (const auto& text : contents) {
        writeRaw(text);
        PrivacyStore store(path);
        EXPECT_EQ(store.status(PrivacyService::Camera), PrivacyAuthorizationStatus::NotDetermined) << text;
        ASSERT_TRUE(store.setStatus(PrivacyService::Camera, PrivacyAuthorizationStatus::Denied)) << text;
        EXPECT_EQ(store.status(PrivacyService::Camera), PrivacyAuthorizationStatus::Denied) << text;
    }
}

// A file we did not write: one permission answer once took 13 s and 3.9 GB and wrote 2 GB.
TEST_F(PrivacyStoreTest, NestedFilesReadAsNotDeterminedAndAreKeptAside) {
    const std::string contents[] = {
        "{\"camera\": " + std::string(32000, '[') + std::string(32000, ']') + "}", // 64 KB
        "{\"camera\": \"denied\", \"photos\": [[\"authorized\"]]}",
    };
    for (const auto& text : contents) {
        SCOPED_TRACE(text.substr(0, 40));
        writeRaw(text);
        PrivacyStore store(path);
        EXPECT_EQ(store.status(PrivacyService::Camera), PrivacyAuthorizationStatus::NotDetermined);
        ASSERT_TRUE(store.setStatus(PrivacyService::Photos, PrivacyAuthorizationStatus::Authorized));
        EXPECT_EQ(store.status(PrivacyService::Photos), PrivacyAuthorizationStatus::Authorized);
        EXPECT_LT(fs::file_size(path), 64u);
        std::ifstream aside(path + ".damaged");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
    }
}

TEST_F(PrivacyStoreTest, ReportsAFolderThatCannotBeMade) {
    fs::create_directories(folder);
    std::ofstream(folder / "toonbooth") << "a file where the folder should be";
    PrivacyStore store(path);
    EXPECT_FALSE(store.setStatus(PrivacyService::Camera, PrivacyAuthorizationStatus::Authorized));
    EXPECT_EQ(store.status(PrivacyService::Camera), PrivacyAuthorizationStatus::NotDetermined);
}

} // namespace
