#include "platform/foundation/FileManager.h"

#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

class FileManagerTest : public ::testing::Test {
protected:
    TempFolder temp;
    FileManager& files = FileManager::defaultManager();
};

TEST_F(FileManagerTest, AtomicWriteLeavesOnlyTheFinishedFile) {
    for (const std::string content : {"first version", "second, longer version", ""}) {
        EXPECT_FALSE(files.writeFileAtomically(temp.path("work.jpg"), bytesOf(content)));
        EXPECT_EQ(temp.read("work.jpg"), content);
        EXPECT_EQ(temp.entries(), std::vector<std::string>{"work.jpg"});
    }
}

TEST_F(FileManagerTest, AtomicWriteGivesTheFileItsMode) {
    for (const AtomicWriteOptions options :
         {AtomicWriteOptions{}, AtomicWriteOptions{.mode = 0600, .durable = false}}) {
        ASSERT_FALSE(files.writeFileAtomically(temp.path("file"), bytesOf("data"), options));
        struct stat info {};
        ASSERT_EQ(::stat(temp.path("file").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, options.mode);
        EXPECT_EQ(temp.read("file"), "data");
        EXPECT_EQ(temp.entries(), std::vector<std::string>{"file"});
    }
}

TEST_F(FileManagerTest, FailedAtomicWriteReportsAndLeavesNothing) {
    struct Case {
        const char* target;
        const char* message;
    };
    std::filesystem::create_directory(temp.path("taken"));
    const Case cases[] = {{"missing/work.jpg", "No such file or directory"}, {"taken", "Is a directory"}};
    for (const auto& c : cases) {
        auto error = files.writeFileAtomically(temp.path(c.target), bytesOf("data"));
        ASSERT_TRUE(error) << c.target;
        EXPECT_NE(error->localizedDescription.find(c.message), std::string::npos)
            << error->localizedDescription;
        EXPECT_EQ(temp.entries(), std::vector<std::string>{"taken"}) << c.target;
        EXPECT_TRUE(temp.entries("taken").empty());
    }
}

TEST_F(FileManagerTest, FirstUnusedPathSkipsTakenNamesInOrder) {
    const std::string stem = temp.path("pic");
    EXPECT_EQ(files.firstUnusedPath(stem, ".jpg", "_"), stem + ".jpg");
    for (const char* taken : {"pic.jpg", "pic_1.jpg", "pic_3.jpg", "pic-2.png"})
        ASSERT_FALSE(files.writeFileAtomically(temp.path(taken), bytesOf("x")));
    EXPECT_EQ(files.firstUnusedPath(stem, ".jpg", "_"), stem + "_2.jpg");
    EXPECT_EQ(files.firstUnusedPath(stem, ".png", "-", 2), stem + ".png");
    ASSERT_FALSE(files.writeFileAtomically(temp.path("pic.png"), bytesOf("x")));
    EXPECT_EQ(files.firstUnusedPath(stem, ".png", "-", 2), stem + "-3.png");
}

TEST_F(FileManagerTest, ReadFileHonoursItsLimit) {
    temp.write("ten", "0123456789");
    EXPECT_EQ(files.readFile(temp.path("ten"), 10), bytesOf("0123456789"));
    EXPECT_FALSE(files.readFile(temp.path("ten"), 9));
    EXPECT_FALSE(files.readFile(temp.path("absent"), 100));
    EXPECT_FALSE(files.readFile(temp.path(), 100)); // a folder
    ASSERT_EQ(::mkfifo(temp.path("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(files.readFile(temp.path("pipe"), 100)) << "returns at once, without a writer";
}

TEST_F(FileManagerTest, CreateDirectoryMakesParentsOnlyWhenAsked) {
    struct Case {
        const char* path;
        bool intermediates;
        bool created;
        const char* message;
        bool folderAfter;
    };
    temp.write("file", "x");
    const Case cases[] = {
        {"a/b", false, false, "The folder “b” couldn’t be created: No such file or directory", false},
        {"a/b", true, true, "", true},
        {"a/b", true, true, "", true}, // already there
        {"a", false, false, "The folder “a” couldn’t be created: File exists", true},
        {"file", true, false, "The folder “file” couldn’t be created: File exists", false},
        {"c", false, true, "", true},
    };
    for (const auto& c : cases) {
        NSError error{"untouched"};
        EXPECT_EQ(files.createDirectoryAtPath(temp.path(c.path), c.intermediates, &error), c.created)
            << c.path;
        EXPECT_EQ(error.localizedDescription, c.created ? "untouched" : c.message) << c.path;
        bool isDirectory = false;
        EXPECT_EQ(files.fileExistsAtPath(temp.path(c.path), &isDirectory) && isDirectory, c.folderAfter)
            << c.path;
    }
}

TEST_F(FileManagerTest, ExistenceTellsFilesFromFolders) {
    temp.write("folder/file", "x");
    struct Case {
        const char* path;
        bool exists;
        bool isDirectory;
    };
    for (const auto& c :
         {Case{"folder", true, true}, Case{"folder/file", true, false}, Case{"nothing", false, false}}) {
        bool isDirectory = !c.isDirectory;
        EXPECT_EQ(files.fileExistsAtPath(temp.path(c.path), &isDirectory), c.exists) << c.path;
        EXPECT_EQ(isDirectory, c.exists ? c.isDirectory : !c.isDirectory) << c.path; // untouched when missing
    }
}

TEST_F(FileManagerTest, ListingSkipsHiddenEntriesAndDoesNotRecurse) {
    for (const char* name : {"img_2.jpg", ".img_3.jpg.Ab12Cd", "img_1.jpg", ".DS_Store", "sub/inner.jpg"})
        temp.write(name, "x");
    EXPECT_EQ(files.contentsOfDirectoryAtPath(temp.path()),
              (std::vector<std::string>{"img_1.jpg", "img_2.jpg", "sub"}));

    NSError error;
    EXPECT_FALSE(files.contentsOfDirectoryAtPath(temp.path("absent"), &error));
    EXPECT_NE(error.localizedDescription.find("“absent”"), std::string::npos);
}

TEST_F(FileManagerTest, RemoveTakesFilesAndFoldersAndReportsMissingOnes) {
    temp.write("img_1.jpg", "x");
    temp.write("sub/deeper/inner.jpg", "x");
    EXPECT_TRUE(files.removeItemAtPath(temp.path("img_1.jpg")));
    EXPECT_TRUE(files.removeItemAtPath(temp.path("sub")));
    EXPECT_TRUE(temp.entries().empty());
    NSError error;
    EXPECT_FALSE(files.removeItemAtPath(temp.path("img_1.jpg"), &error));
    EXPECT_EQ(error.localizedDescription, "“img_1.jpg” couldn’t be removed: No such file or directory");
}

TEST_F(FileManagerTest, RemovingAFileLeavesAnythingElseAsItIs) {
    temp.write("img_1.jpg", "x");
    temp.write("img_2.jpg/keep.txt", "not a work");
    std::filesystem::create_symlink(temp.path("img_2.jpg"), temp.path("img_3.jpg"));
    EXPECT_TRUE(files.removeFileAtPath(temp.path("img_1.jpg")));
    for (const char* name : {"img_1.jpg", "img_2.jpg", "img_3.jpg"}) {
        NSError error;
        EXPECT_FALSE(files.removeFileAtPath(temp.path(name), &error)) << name;
        EXPECT_NE(error.localizedDescription.find(std::string("“") + name + "” couldn’t be removed"),
                  std::string::npos)
            << error.localizedDescription;
    }
    EXPECT_EQ(temp.read("img_2.jpg/keep.txt"), "not a work");
    EXPECT_TRUE(std::filesystem::is_symlink(temp.path("img_3.jpg")));
}

} // namespace
