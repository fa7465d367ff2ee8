#include "platform/foundation/FileManager.h"

#include "TempFolder.h"
#include "platform/foundation/RegularFile.h"
#include "tests/support/Fifo.h"

#include <cerrno>
#include <chrono>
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
        EXPECT_TRUE(files.writeFileAtomically(temp.path("work.jpg"), bytesOf(content)));
        EXPECT_EQ(temp.read("work.jpg"), content);
        EXPECT_EQ(temp.entries(), std::vector<std::string>{"work.jpg"});
    }
}

TEST_F(FileManagerTest, AtomicWriteGivesTheFileItsMode) {
    for (const AtomicWriteOptions options :
         {AtomicWriteOptions{}, AtomicWriteOptions{.mode = 0600, .durable = false}}) {
        ASSERT_TRUE(files.writeFileAtomically(temp.path("file"), bytesOf("data"), options));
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
        auto written = files.writeFileAtomically(temp.path(c.target), bytesOf("data"));
        ASSERT_FALSE(written) << c.target;
        EXPECT_NE(written.error().localizedDescription.find(c.message), std::string::npos)
            << written.error().localizedDescription;
        EXPECT_EQ(temp.entries(), std::vector<std::string>{"taken"}) << c.target;
        EXPECT_TRUE(temp.entries("taken").empty());
    }
}

TEST_F(FileManagerTest, NewFilesTakeTheFirstFreeNameAndNeverReplaceOne) {
    for (const char* taken : {"pic.jpg", "pic_001.jpg", "pic_003.jpg", "pic-002.png"})
        temp.write(taken, "earlier");
    struct Case {
        NumberedFileName names;
        const char* expected;
    };
    const Case cases[] = {
        {{temp.path("pic"), ".jpg"}, "pic_002.jpg"},     {{temp.path("pic"), ".jpg"}, "pic_004.jpg"},
        {{temp.path("pic"), ".png", "-", 2}, "pic.png"}, {{temp.path("pic"), ".png", "-", 2}, "pic-003.png"},
        {{temp.path("new"), ".jpg"}, "new.jpg"},
    };
    for (const auto& c : cases) {
        auto path = files.writeNewFile(c.names, bytesOf(c.expected));
        ASSERT_TRUE(path) << path.error().localizedDescription;
        EXPECT_EQ(*path, temp.path(c.expected));
        EXPECT_EQ(temp.read(c.expected), c.expected);
    }
    for (const char* taken : {"pic.jpg", "pic_001.jpg", "pic_003.jpg", "pic-002.png"})
        EXPECT_EQ(temp.read(taken), "earlier") << taken;
    EXPECT_EQ(temp.entries().size(), 9u) << "no staged file is left behind";

    auto failed = files.writeNewFile({temp.path("missing/pic"), ".jpg"}, bytesOf("x"));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().code, ENOENT);
    EXPECT_NE(failed.error().localizedDescription.find("No such file or directory"), std::string::npos);
}

TEST_F(FileManagerTest, NumberedNamesKeepTheirTextOrder) {
    const NumberedFileName names{"img_1704067200", ".jpg"};
    EXPECT_EQ(names.at(0), "img_1704067200.jpg");
    EXPECT_EQ(names.at(1), "img_1704067200_001.jpg");
    EXPECT_EQ(names.at(12), "img_1704067200_012.jpg");
    // Newer names sort after older ones, the plain name first.
    for (int choice = 0; choice < 999; ++choice)
        ASSERT_LT(names.at(choice), names.at(choice + 1)) << choice;
}

// Saves cut short by a kill leave a staged file behind; the next save into the folder removes
// those older than a minute, and nothing else.
TEST_F(FileManagerTest, StaleStagedFilesAreRemovedBeforeTheNextSave) {
    struct Entry {
        const char* name;
        int ageSeconds;
        bool removed;
    };
    const Entry entries[] = {
        {".img_1.jpg.toonbooth-Ab12Cd", 3600, true}, {".defaults.json.toonbooth-x9Y8z7", 61, true},
        {".img_2.jpg.toonbooth-Ef34Gh", 5, false},   // perhaps another copy's save in progress
        {".img_3.jpg.Ab12Cd", 3600, false},          // not our pattern
        {".toonbooth-Ab12Cd", 3600, false},          // no name before the marker
        {"img_4.jpg.toonbooth-Ab12Cd", 3600, false}, // not hidden
        {".img_5.jpg.toonbooth-Ab1", 3600, false},   {".img_6.jpg.toonbooth-Ab12C!", 3600, false},
    };
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : entries) {
        temp.write(entry.name, "left behind");
        std::filesystem::last_write_time(temp.path(entry.name), now - std::chrono::seconds(entry.ageSeconds));
    }
    std::filesystem::create_directory(temp.path(".old.toonbooth-Dir123"));
    std::filesystem::last_write_time(temp.path(".old.toonbooth-Dir123"), now - std::chrono::hours(1));

    ASSERT_TRUE(files.writeFileAtomically(temp.path("work.jpg"), bytesOf("new")));
    for (const auto& entry : entries)
        EXPECT_EQ(std::filesystem::exists(temp.path(entry.name)), !entry.removed) << entry.name;
    EXPECT_TRUE(std::filesystem::is_directory(temp.path(".old.toonbooth-Dir123")));
}
TEST_F(FileManagerTest, ReadFileHonoursItsLimit) {
    temp.write("ten", "0123456789");
    auto whole = files.readFile(temp.path("ten"), 10);
    ASSERT_TRUE(whole) << whole.error().localizedDescription;
    EXPECT_EQ(*whole, bytesOf("0123456789"));
    ASSERT_EQ(::mkfifo(temp.path("pipe").c_str(), 0600), 0);
    struct Refusal {
        std::string path;
        size_t limit;
        int code;
    };
    const Refusal refusals[] = {{temp.path("ten"), 9, EFBIG},
                                {temp.path("absent"), 100, ENOENT},
                                {temp.path(), 100, EISDIR},
                                {temp.path("pipe"), 100, EINVAL}}; // returns at once, without a writer
    for (const auto& refusal : refusals) {
        auto read = files.readFile(refusal.path, refusal.limit);
        ASSERT_FALSE(read) << refusal.path;
        EXPECT_EQ(read.error().code, refusal.code) << read.error().localizedDescription;
    }
}

TEST_F(FileManagerTest, ReadersRefuseAFifoInsteadOfWaitingForAWriter) {
    const Fifo fifo(temp.path("settings.json"));
    ASSERT_TRUE(fifo.made());
    Result<std::vector<uint8_t>> read = std::vector<uint8_t>{};
    Result<RegularFile> opened = NSError{};
    EXPECT_TRUE(fifo.endsWithoutAWriter([&] {
        read = files.readFile(fifo.path(), 100);
        opened = RegularFile::open(fifo.path());
    }));
    EXPECT_FALSE(read);
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.error().localizedDescription.find("not a regular file"), std::string::npos)
        << opened.error().localizedDescription;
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
