#include "common/EditorScreen.h"

#include "app/Globals.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/foundation/AppContainer.h"
#include "platform/graphics/CGContext.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/testing/TestEnvironment.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/storyboard/UIStoryboardSegue.h"
#include "works/PreviewScreen.h"
#include "works/WorkFile.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// An editor made in code: it has no storyboard, so a save that wrongly went on to the preview
// would end the test program.
class ProbeEditor : public EditorScreen {
public:
    using EditorScreen::saveWorkAndPreview;
};

std::shared_ptr<UIImage> opaquePicture() {
    auto context = CGBitmapContextCreate(nullptr, 8, 8, 8, 0, CGColorSpaceCreateDeviceRGB(),
                                         kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    return UIImage::imageWithCGImage(CGBitmapContextCreateImage(context));
}

class EditorScreenTest : public ::testing::Test {
protected:
    void TearDown() override { DispatchMainLoop::discardPendingForTesting(); }
    std::string worksFolder() const { return environment.container()->documents() + "/" + kWorksFolderName; }
    // A fresh application: a fresh overlay.
    void startApplication() {
        application = std::make_shared<UIApplication>(environment.container());
        UIApplication::setSharedApplication(application);
    }

    TestEnvironment environment;
    std::shared_ptr<UIApplication> application;
};

} // namespace

// No partial state: a save that writes nothing leaves the editor, the flag and the folder as
// they were; only a failed write tells the user.
TEST_F(EditorScreenTest, FailedSavesChangeNothing) {
    struct Case {
        const char* name;
        std::shared_ptr<UIImage> picture;
        std::function<void(const std::string& folder)> prepare;
        std::string overlayText;
        bool printsALine;
    };
    const Case cases[] = {
        {"encoder gives no data", UIImage::make(), [](const std::string&) {}, "", false},
        {"write fails", opaquePicture(),
         [](const std::string& folder) {
             fs::remove_all(folder);
             std::ofstream(folder) << "a file where the folder should be";
         },
         kSaveFailureText, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startApplication();
        fs::create_directories(worksFolder());
        c.prepare(worksFolder());
        auto editor = std::make_shared<ProbeEditor>();
        const auto earlier = editor->previeImage;
        editor->isBackPress = true;
        isFromHistory = true;

        testing::internal::CaptureStdout();
        editor->saveWorkAndPreview(c.picture);
        const std::string printed = testing::internal::GetCapturedStdout();

        EXPECT_EQ(ProgressHUD::text(), c.overlayText);
        EXPECT_EQ(!printed.empty(), c.printsALine) << printed;
        if (c.printsALine) {
            EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "one line";
        }
        EXPECT_EQ(editor->previeImage, earlier);
        EXPECT_TRUE(editor->isBackPress);
        EXPECT_TRUE(isFromHistory);
        EXPECT_TRUE(!fs::is_directory(worksFolder()) || fs::is_empty(worksFolder()));
    }
    isFromHistory = false;
}

TEST_F(EditorScreenTest, OnlyThePreviewSegueCarriesThePicture) {
    auto editor = std::make_shared<ProbeEditor>();
    editor->previeImage = opaquePicture();
    for (const std::string identifier : {"segue_preview", "segue_edit"}) {
        SCOPED_TRACE(identifier);
        auto preview = std::make_shared<PreviewScreen>();
        const auto before = preview->previeImage;
        editor->prepareForSegue(std::make_shared<UIStoryboardSegue>(identifier, editor, preview), nullptr);
        EXPECT_EQ(preview->previeImage, identifier == "segue_preview" ? editor->previeImage : before);
    }
}
