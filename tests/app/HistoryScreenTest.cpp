#include "works/HistoryScreen.h"

#include "AppTestSupport.h"
#include "app/Globals.h"
#include "app/HomeScreen.h"
#include "common/CollectionViewCell.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileManager.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/ThumbnailCache.h"
#include "platform/graphics/UIImageOrientation.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIActivityViewController.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIBarButtonItem.h"
#include "tests/support/TestData.h"
#include "works/PreviewScreen.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class HistoryTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        waitForHome();
    }

    // A copy of a test photo as a work.
    void addWork(const std::string& name, const std::string& photo = "Landscape_1") const {
        fs::copy_file(test_data::path("exif-orientation/" + photo + ".jpg"), worksPath() + "/" + name);
    }
    void addFile(const std::string& name, const std::string& content = "") const {
        std::ofstream(worksPath() + "/" + name, std::ios::binary) << content;
    }
    std::shared_ptr<HistoryScreen> openGallery() {
        tapAction("btnMyWork:");
        settle();
        return gallery();
    }
    std::shared_ptr<HistoryScreen> gallery() const {
        return std::dynamic_pointer_cast<HistoryScreen>(app->topViewController());
    }
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (const NSURL& url : gallery()->arrOfPhotoUrls)
            names.push_back(url.lastPathComponent());
        return names;
    }
    std::shared_ptr<CollectionViewCell> cell(int row) const {
        return std::dynamic_pointer_cast<CollectionViewCell>(
            gallery()->collectionViewHistory.lock()->cellForItemAtIndexPath({row, 0}));
    }
    bool labelShown() const { return !gallery()->lblMsg.lock()->isHidden(); }
    void tapShare(int row) { app->tap(cell(row)->btnShare.lock()); }
    void tapDelete(int row) { app->tap(cell(row)->btnDelete.lock()); }
    void confirmDelete(int row, const std::string& answer) {
        tapDelete(row);
        settle();
        ASSERT_EQ(app->alertTitle(), "Are you sure?");
        ASSERT_EQ(app->alertMessage(), "You want to delete this image");
        auto alert = std::dynamic_pointer_cast<UIAlertController>(app->topViewController());
        ASSERT_EQ(alert->actions().size(), 2u);
        EXPECT_EQ(alert->actions()[0]->title(), "Yes");
        EXPECT_EQ(alert->actions()[1]->title(), "No");
        ASSERT_TRUE(app->tapAlertAction(answer));
        settle();
    }
};

} // namespace

TEST_F(HistoryTest, ListsTheFolderByNameAsTextGreatestFirst) {
    addWork("img_1700000000.jpg");
    addWork("img_1700000001.jpg");
    addWork("img_1700000001_001.jpg"); // the second save of that second
    addWork("img_999999999.jpg");
    addWork(".img_1800000000.jpg");
    addFile("notes.txt", "not a work");
    fs::create_directories(worksPath() + "/a folder/inside");
    addFile("e\u0301b.jpg"); // decomposed: compares as \u00e9b
    addFile("\u00e9a.jpg");
    ASSERT_TRUE(openGallery());
    const std::vector<std::string> expected = {
        "e\u0301b.jpg",           "\u00e9a.jpg",        "notes.txt",          "img_999999999.jpg",
        "img_1700000001_001.jpg", "img_1700000001.jpg", "img_1700000000.jpg", "a folder"};
    EXPECT_EQ(listed(), expected);
    EXPECT_FALSE(labelShown());
    EXPECT_EQ(gallery()->collectionViewHistory.lock()->numberOfItemsInSection(0), 8);
    // What does not decode is listed with an empty cell; the works show theirs.
    EXPECT_FALSE(cell(2)->ivImage.lock()->image());
    EXPECT_FALSE(cell(7)->ivImage.lock()->image());
    EXPECT_TRUE(cell(3)->ivImage.lock()->image());
    // Thumbnails of the four works for the next time, and of nothing else (the bundle's icons).
    ThumbnailCache::waitForPendingStores();
    size_t thumbnails = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(app->application()->container()->cache() + "/thumbnails"))
        thumbnails += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(thumbnails, 4u);
}

TEST_F(HistoryTest, FiveThousandEntriesAreListedAndOnlyTheCellsInViewRead) {
    for (int i = 0; i < 5000; ++i)
        addFile("entry_" + std::to_string(i), "not a picture");
    addWork("img_1.jpg");
    auto screen = openGallery();
    ASSERT_TRUE(screen);
    ASSERT_EQ(listed().size(), 5001u);
    EXPECT_EQ(listed().front(), "img_1.jpg");
    EXPECT_EQ(listed().back(), "entry_0");
    auto grid = screen->collectionViewHistory.lock();
    EXPECT_LE(grid->visibleCells().size(), 10u);
    grid->scrollToItemAtIndexPath({5000, 0}, UICollectionViewScrollPosition::Bottom, false);
    settle();
    ASSERT_TRUE(cell(5000));
    EXPECT_FALSE(cell(5000)->ivImage.lock()->image());
    EXPECT_EQ(cell(5000)->btnDelete.lock()->tag(), 5000);
}

TEST_F(HistoryTest, AnEmptyFolderSaysSoAndAMissingOneIsPrinted) {
    ASSERT_TRUE(openGallery());
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(labelShown());
    tapAction("btnBack:");
    settle();

    fs::remove_all(worksPath());
    testing::internal::CaptureStdout();
    ASSERT_TRUE(openGallery());
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("MyWork"), std::string::npos) << printed;
    EXPECT_TRUE(printed.ends_with("\n"));
    EXPECT_TRUE(listed().empty());
    EXPECT_FALSE(labelShown()) << "the label keeps its state from the storyboard";
}

TEST_F(HistoryTest, CellsAreHalfTheWidthLessTheMargins) {
    auto screen = openGallery();
    ASSERT_TRUE(screen);
    auto grid = screen->collectionViewHistory.lock();
    for (auto [width, side] : {std::pair{390.0, 177.0}, std::pair{375.0, 169.5}}) {
        grid->setFrame(CGRectMake(0, 91, width, 753));
        EXPECT_EQ(screen->sizeForItemAtIndexPath(grid, grid->collectionViewLayout(), {0, 0}),
                  CGSizeMake(side, side));
    }
}

TEST_F(HistoryTest, DeleteTakesTheConfirmedWorkAndTheRowsMoveUp) {
    const std::vector<std::string> names = {"img_5.jpg", "img_4.jpg", "img_3.jpg", "img_2.jpg", "img_1.jpg"};
    for (size_t i = 0; i < names.size(); ++i)
        addWork(names[i], "Landscape_" + std::to_string(i + 1));
    ASSERT_TRUE(openGallery());
    ASSERT_EQ(listed(), names);

    confirmDelete(2, "No");
    EXPECT_EQ(listed(), names);
    EXPECT_EQ(works().size(), 5u);

    confirmDelete(2, "Yes");
    EXPECT_EQ(listed(), (std::vector<std::string>{"img_5.jpg", "img_4.jpg", "img_2.jpg", "img_1.jpg"}));
    EXPECT_FALSE(fs::exists(worksPath() + "/img_3.jpg"));
    EXPECT_EQ(cell(2)->btnDelete.lock()->tag(), 2);
    EXPECT_EQ(cell(3)->btnShare.lock()->tag(), 3);
    confirmDelete(2, "Yes");
    EXPECT_EQ(listed(), (std::vector<std::string>{"img_5.jpg", "img_4.jpg", "img_1.jpg"}));
    EXPECT_EQ(works(), (std::vector<std::string>{"img_1.jpg", "img_4.jpg", "img_5.jpg"}));
    EXPECT_FALSE(labelShown());

    for (int left = 3; left > 0; --left)
        confirmDelete(0, "Yes");
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(labelShown());
}

TEST_F(HistoryTest, AFailedRemovalChangesNothingAndSaysNothing) {
    addWork("img_3.jpg");
    fs::create_directories(worksPath() + "/img_2.jpg");
    addFile("img_2.jpg/keep.txt", "not a work");
    addWork("img_1.jpg");
    ASSERT_TRUE(openGallery());
    fs::remove(worksPath() + "/img_3.jpg"); // by another program, while the gallery is open
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        const auto before = listed();
        confirmDelete(row, "Yes");
        EXPECT_EQ(listed(), before);
        EXPECT_TRUE(gallery()) << "no alert, nothing else in front";
        EXPECT_FALSE(labelShown());
    }
    EXPECT_TRUE(fs::exists(worksPath() + "/img_2.jpg/keep.txt"));
    EXPECT_TRUE(fs::exists(worksPath() + "/img_1.jpg"));
}

TEST_F(HistoryTest, ShareAndOpenPassOverWhatDoesNotDecode) {
    const auto jpeg =
        *FileManager::defaultManager().readFile(test_data::path("exif-orientation/Landscape_1.jpg"), 1 << 24);
    addFile("img_5.jpg", std::string(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)); // truncated
    addFile("img_4.jpg");                                                            // empty
    addFile("img_3.jpg", "not a picture");
    fs::create_directories(worksPath() + "/img_2.jpg");
    addWork("img_1.jpg");
    auto screen = openGallery();
    ASSERT_TRUE(screen);
    fs::remove(worksPath() + "/img_1.jpg"); // by another program, while the gallery is open
    const auto previewImage = screen->previeImage;
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(listed()[size_t(row)]);
        tapShare(row);
        settle();
        EXPECT_EQ(app->topViewController(), screen);
        isFromHistory = false;
        app->tap(cell(row));
        settle();
        EXPECT_EQ(app->topViewController(), screen);
        EXPECT_TRUE(isFromHistory);
        EXPECT_EQ(screen->previeImage, previewImage);
        EXPECT_FALSE(screen->isBackPress);
    }
}

TEST_F(HistoryTest, ShareOffersTheWorksPicture) {
    addWork("img_1.jpg", "Portrait_6");
    ASSERT_TRUE(openGallery());
    tapShare(0);
    settle();
    auto sheet = std::dynamic_pointer_cast<UIActivityViewController>(app->topViewController());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    const auto image = std::get<std::shared_ptr<UIImage>>(sheet->activityItems()[0]);
    EXPECT_EQ(image->size(), CGSizeMake(1200, 1800));
    EXPECT_EQ(image->imageOrientation(), UIImageOrientation::Right);
    EXPECT_EQ(sheet->popoverPresentationController()->sourceRect(), CGRectMake(0, 0, 390, 300));
}

TEST_F(HistoryTest, ATappedWorkOpensOnThePreviewAtTheSizeItIsShown) {
    addWork("img_2.jpg", "Landscape_2");
    addWork("img_1.jpg", "Landscape_1");
    ASSERT_TRUE(openGallery());
    app->tap(cell(1));
    settle();
    auto preview = previewScreen();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(isFromHistory);
    EXPECT_TRUE(preview->navigationItem()->leftBarButtonItem()->isEnabled());
    const auto shown = std::dynamic_pointer_cast<UIImageView>(preview->ivImage.lock())->image();
    const auto expected =
        ImageCodec::decode(*FileManager::defaultManager().readFile(worksPath() + "/img_1.jpg", 1 << 24));
    EXPECT_EQ(shown->size(), CGSizeMake(1800, 1200));
    EXPECT_EQ(shown->imageCoveringPixels({780, 520})->size().width, 900) << "a decode, not the thumbnail";
    EXPECT_TRUE(std::ranges::equal(shown->CGImage()->bytes(), expected->image->bytes()));

    tapAction("btnBack:");
    settle();
    EXPECT_TRUE(gallery());
    EXPECT_EQ(listed(), (std::vector<std::string>{"img_2.jpg", "img_1.jpg"})) << "listed once, when loaded";
    tapAction("btnBack:");
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeScreen>(app->topViewController()));
}

TEST_F(HistoryTest, Screenshots) {
    ASSERT_TRUE(openGallery());
    ASSERT_TRUE(app->screenshotPNG(screenshotPath("gallery-empty.png")));
    tapAction("btnBack:");
    settle();
    int second = 1700000000;
    for (const char* photo : {"Landscape_1", "Portrait_1", "Landscape_3", "Landscape_5", "Portrait_7"})
        addWork("img_" + std::to_string(second++) + ".jpg", photo);
    ASSERT_TRUE(openGallery());
    ASSERT_TRUE(app->screenshotPNG(screenshotPath("gallery.png")));
    // Two columns inside the insets, the newest work first.
    EXPECT_EQ(cell(0)->frame(), CGRectMake(12, 12, 177, 177));
    EXPECT_EQ(cell(1)->frame(), CGRectMake(201, 12, 177, 177));
    EXPECT_EQ(listed().front(), "img_1700000004.jpg");
    app->tap(cell(1));
    settle();
    ASSERT_TRUE(previewScreen());
    ASSERT_TRUE(app->screenshotPNG(screenshotPath("gallery-preview.png")));
}
