#include "works/PreviewScreen.h"

#include "AppTestSupport.h"
#include "app/HomeScreen.h"
#include "cartoon/EditScreen.h"
#include "platform/system/PrivacyStore.h"
#include "platform/ui/controllers/UIActivityViewController.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIControl.h"
#include "works/WorkFile.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class PreviewTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        edit = openEditorFromCamera();
        ASSERT_TRUE(edit);
        tapAction("btnDone:");
        settle();
        ASSERT_TRUE(previewScreen());
    }
    std::string albumPath() const { return app->homePath() + "/Pictures/Toonbooth"; }
    std::vector<std::string> alertActions() const {
        std::vector<std::string> titles;
        if (auto alert = std::dynamic_pointer_cast<UIAlertController>(app->topViewController()))
            for (const auto& action : alert->actions())
                titles.push_back(action->title());
        return titles;
    }

    std::shared_ptr<EditScreen> edit;
};

} // namespace

TEST_F(PreviewTest, SaveToThePhotoLibraryReportsWhatHappened) {
    struct Case {
        const char* name;
        PrivacyAuthorizationStatus access;
        bool albumBlocked;
        const char* title;
        std::string message;
        std::vector<std::string> actions;
        size_t filesWritten;
        std::string printed; // why the write failed, as one line
    };
    const Case cases[] = {
        {"written",
         PrivacyAuthorizationStatus::Authorized,
         false,
         "Success",
         "Image successfully saved to photo library.",
         {"OK"},
         1,
         ""},
        {"access denied",
         PrivacyAuthorizationStatus::Denied,
         false,
         "Can not save Photo!",
         "You have not given permission for save photo. \nGoto settings and give permission to save Photo.",
         {"Cancel", "Setting"},
         0,
         ""},
        {"write failed",
         PrivacyAuthorizationStatus::Authorized,
         true,
         "Can not save Photo!",
         kSaveFailureText,
         {"OK"},
         0,
         "The folder “Toonbooth” couldn’t be created: File exists\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(albumPath());
        if (c.albumBlocked) std::ofstream(albumPath()) << "a file where the album should be";
        ASSERT_TRUE(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Photos, c.access));
        testing::internal::CaptureStdout();
        tapAction("btnSave:");
        settle();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_EQ(app->alertTitle(), c.title);
        EXPECT_EQ(app->alertMessage(), c.message);
        EXPECT_EQ(alertActions(), c.actions);
        EXPECT_EQ(c.albumBlocked ? 0 : filesIn(albumPath()).size(), c.filesWritten);
        ASSERT_TRUE(app->tapAlertAction(c.actions.front()));
        settle();
        EXPECT_TRUE(previewScreen());
    }
}

// Both taps land before the first write has reported: two pictures in the album, and the
// result shown twice, one alert after the other.
TEST_F(PreviewTest, TwoQuickSavesWriteTwiceAndReportTwice) {
    ASSERT_TRUE(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Photos,
                                                         PrivacyAuthorizationStatus::Authorized));
    auto save = app->controlWithAction("btnSave:");
    ASSERT_TRUE(save);
    save->sendActionsForControlEvents(UIControlEventTouchUpInside);
    save->sendActionsForControlEvents(UIControlEventTouchUpInside);
    settle();
    EXPECT_EQ(filesIn(albumPath()).size(), 2u);
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(app->alertTitle(), "Success");
        ASSERT_TRUE(app->tapAlertAction("OK"));
        settle();
    }
    EXPECT_EQ(app->alertTitle(), std::nullopt);
    EXPECT_TRUE(previewScreen());
}

TEST_F(PreviewTest, ShareOffersThePreviewedPicture) {
    tapAction("btnbShare:");
    settle();
    auto sheet = std::dynamic_pointer_cast<UIActivityViewController>(app->topViewController());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    EXPECT_EQ(std::get<std::shared_ptr<UIImage>>(sheet->activityItems()[0]), edit->previeImage);
    EXPECT_EQ(sheet->popoverPresentationController()->sourceRect(), CGRectMake(0, 0, 390, 300));
}

TEST_F(PreviewTest, HomeLeavesTheEditorBehind) {
    tapAction("btnHome:");
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeScreen>(app->topViewController()));
    EXPECT_EQ(navigation()->viewControllers().size(), 2u);
    EXPECT_EQ(works().size(), 1u);
}
