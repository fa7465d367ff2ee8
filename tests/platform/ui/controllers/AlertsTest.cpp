#include "platform/foundation/FileManager.h"
#include "platform/testing/TestEnvironment.h"
#include "platform/ui/controllers/UIActivityViewController.h"
#include "platform/ui/controllers/UIActivityViewControllerServices.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "tests/platform/ui/support/ControllersTestSupport.h"

#include <filesystem>

using namespace controllertest;

namespace {

std::shared_ptr<UIButton> buttonTitled(const std::shared_ptr<UIView>& root, const std::string& title) {
    if (auto button = std::dynamic_pointer_cast<UIButton>(root);
        button && button->titleForState(UIControlStateNormal) == title)
        return button;
    for (const auto& subview : root->subviews()) {
        if (auto found = buttonTitled(subview, title)) return found;
    }
    return nullptr;
}

class AlertTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        home_ = storyboard_->instantiateViewControllerWithIdentifier("Home");
        home_->installAsRootOf(root_);
    }
    void TearDown() override {
        home_.reset();
        ControllerTest::TearDown();
    }
    std::shared_ptr<UIAlertController> makeAlert(std::vector<std::string>& handled) {
        auto alert = UIAlertController::alertControllerWithTitle(
            "Are you sure?", "You want to delete this image", UIAlertControllerStyle::Alert);
        alert->addAction(UIAlertAction::actionWithTitle(
            "Yes", UIAlertActionStyle::Default,
            [&handled](const auto& action) { handled.push_back(action->title()); }));
        alert->addAction(UIAlertAction::actionWithTitle("No", UIAlertActionStyle::Default));
        return alert;
    }

    std::shared_ptr<UIViewController> home_;
};

TEST_F(AlertTest, ShowsTitleMessageAndActionsInOrderOverTheScreen) {
    std::vector<std::string> handled;
    auto alert = makeAlert(handled);
    home_->presentViewController(alert, true);
    advance(0.5);
    EXPECT_EQ(alert->title(), "Are you sure?");
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), "Yes");
    EXPECT_EQ(alert->actions()[1]->title(), "No");
    auto yes = buttonTitled(alert->view(), "Yes");
    auto no = buttonTitled(alert->view(), "No");
    ASSERT_TRUE(yes && no);
    EXPECT_TRUE(alert->view()->isDescendantOfView(*root_));
    EXPECT_LT(centreInWindow(*yes).x, centreInWindow(*no).x); // side by side, in order
    EXPECT_LT(alert->view()->backgroundColor().alpha(), 1);   // the screen shows dimmed behind
    EXPECT_GT(alert->view()->backgroundColor().alpha(), 0);
}

TEST_F(AlertTest, TappingAnActionDismissesThenRunsItsHandler) {
    std::vector<std::string> handled;
    auto alert = makeAlert(handled);
    home_->presentViewController(alert, true);
    advance(0.5);
    tap(buttonTitled(alert->view(), "Yes"));
    EXPECT_TRUE(handled.empty()); // the alert is still fading out
    EXPECT_EQ(home_->presentedViewController(), alert);
    advance(0.5);
    EXPECT_EQ(handled, std::vector<std::string>{"Yes"});
    EXPECT_EQ(home_->presentedViewController(), nullptr);
    EXPECT_FALSE(alert->view()->isDescendantOfView(*root_));
}

TEST_F(AlertTest, OnlyTheFirstTapCounts) {
    std::vector<std::string> handled;
    auto alert = makeAlert(handled);
    home_->presentViewController(alert, false);
    runMainQueue();
    auto yes = buttonTitled(alert->view(), "Yes");
    tap(yes);
    tap(yes);
    advance(0.5);
    EXPECT_EQ(handled, std::vector<std::string>{"Yes"});
}

TEST_F(AlertTest, SuccessiveAlertsRunTheirHandlersInOrder) {
    std::vector<std::string> handled;
    for (const char* answer : {"Yes", "No", "Yes"}) {
        auto alert = makeAlert(handled);
        home_->presentViewController(alert, true);
        advance(0.5);
        tap(buttonTitled(alert->view(), answer));
        advance(0.5);
        EXPECT_EQ(home_->presentedViewController(), nullptr);
    }
    EXPECT_EQ(handled, (std::vector<std::string>{"Yes", "Yes"})); // "No" has no handler
}

// Two quick saves report twice: an alert that comes while another is up is shown after it,
// each in turn, and each one's handler still runs.
TEST_F(AlertTest, AlertsThatComeWhileOneIsUpWaitTheirTurn) {
    std::vector<std::string> handled;
    std::vector<std::shared_ptr<UIAlertController>> alerts;
    for (int i = 0; i < 3; ++i) {
        alerts.push_back(makeAlert(handled));
        home_->presentViewController(alerts.back(), true);
    }
    for (const auto& alert : alerts) {
        advance(0.5);
        ASSERT_EQ(home_->presentedViewController(), alert);
        for (const auto& other : alerts)
            EXPECT_EQ(other->isViewLoaded() && other->view()->isDescendantOfView(*root_), other == alert);
        tap(buttonTitled(alert->view(), "Yes"));
    }
    advance(0.5);
    EXPECT_EQ(home_->presentedViewController(), nullptr);
    EXPECT_EQ(handled, (std::vector<std::string>{"Yes", "Yes", "Yes"}));
}

// A double tap must not open a sheet twice: only alerts wait, anything else over a
// presentation is refused and never shown.
TEST_F(AlertTest, OtherPresentationsOverAPresentationAreRefused) {
    std::vector<std::string> handled;
    auto sheet = std::make_shared<UIViewController>();
    auto again = std::make_shared<UIViewController>();
    home_->presentViewController(sheet, false);
    home_->presentViewController(again, false);
    runMainQueue();
    EXPECT_EQ(home_->presentedViewController(), sheet);

    auto alert = makeAlert(handled);
    home_->dismissViewControllerAnimated(false);
    runMainQueue();
    home_->presentViewController(alert, false);
    home_->presentViewController(again, false);
    runMainQueue();
    tap(buttonTitled(alert->view(), "No"));
    advance(0.5);
    EXPECT_EQ(home_->presentedViewController(), nullptr);
    EXPECT_FALSE(again->isViewLoaded());
}

TEST_F(AlertTest, ManyActionsStack) {
    auto alert =
        UIAlertController::alertControllerWithTitle("Pick", std::nullopt, UIAlertControllerStyle::Alert);
    for (const char* title : {"One", "Two", "Three"})
        alert->addAction(UIAlertAction::actionWithTitle(title, UIAlertActionStyle::Default));
    home_->presentViewController(alert, false);
    auto one = centreInWindow(*buttonTitled(alert->view(), "One"));
    auto three = centreInWindow(*buttonTitled(alert->view(), "Three"));
    EXPECT_DOUBLE_EQ(one.x, three.x);
    EXPECT_LT(one.y, three.y);
}

// The share sheet, with recorders in place of the desktop's services.
class ShareSheetTest : public AlertTest {
protected:
    void SetUp() override {
        AlertTest::SetUp();
        auto& services = UIActivityViewControllerServices::shared();
        saved_ = services;
        services.copyText = [this](const std::string& text) {
            copied_.push_back(text);
            return true;
        };
        services.copyImage = [this](const std::vector<uint8_t>& png) {
            copiedImageBytes_ = png.size();
            return true;
        };
        services.openFile = [this](const std::string& path) {
            opened_.push_back(path);
            return true;
        };
        services.saveFolder = [this] { return environment_.home() + "/Pictures"; };
    }
    void TearDown() override {
        UIActivityViewControllerServices::shared() = saved_;
        for (const auto& path : opened_)
            std::filesystem::remove(path);
        AlertTest::TearDown();
    }
    std::shared_ptr<UIImage> picture() {
        auto context = CGBitmapContextCreate(nullptr, 8, 6, 8, 0, CGColorSpaceCreateDeviceRGB(),
                                             kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
        CGContextSetRGBFillColor(context, 1, 0, 0, 1);
        CGContextFillRect(context, CGRectMake(0, 0, 8, 6));
        return UIImage::imageWithCGImage(CGBitmapContextCreateImage(context));
    }
    std::shared_ptr<UIActivityViewController> present(std::vector<UIActivityItem> items) {
        auto sheet = UIActivityViewController::make(std::move(items));
        home_->presentViewController(sheet, true);
        advance(0.5);
        return sheet;
    }
    void choose(const std::shared_ptr<UIActivityViewController>& sheet, const std::string& title) {
        tap(buttonTitled(sheet->view(), title));
        advance(0.5);
        EXPECT_EQ(home_->presentedViewController(), nullptr) << "the sheet closes after " << title;
    }

    TestEnvironment environment_;
    UIActivityViewControllerServices saved_;
    std::vector<std::string> copied_;
    size_t copiedImageBytes_ = 0;
    std::vector<std::string> opened_;
};

TEST_F(ShareSheetTest, OffersTheActivitiesThatFitTheItems) {
    EXPECT_EQ(UIActivityViewController::make({picture()})->activityTitles(),
              (std::vector<std::string>{"Save to Folder\u2026", "Copy", "Open in Viewer", "Cancel"}));
    EXPECT_EQ(UIActivityViewController::make({std::string("Invitation")})->activityTitles(),
              (std::vector<std::string>{"Copy", "Cancel"}));
}

TEST_F(ShareSheetTest, KeepsThePopoverAnchor) {
    auto sheet = UIActivityViewController::make({picture()});
    auto popover = sheet->popoverPresentationController();
    ASSERT_TRUE(popover);
    popover->setSourceView(home_->view());
    popover->setSourceRect(CGRectMake(0, 0, home_->view()->frame().size.width, 300));
    EXPECT_EQ(popover->sourceView(), home_->view());
    EXPECT_EQ(popover->sourceRect(), CGRectMake(0, 0, 390, 300));
}

TEST_F(ShareSheetTest, CopyPutsTextAndLinksOnTheClipboardInOrder) {
    auto link = NSURL::URLWithString("https://example.org/app");
    ASSERT_TRUE(link);
    auto sheet = present({std::string("Download this app."), *link});
    choose(sheet, "Copy");
    EXPECT_EQ(copied_, std::vector<std::string>{"Download this app.\nhttps://example.org/app"});
}

TEST_F(ShareSheetTest, CopyOfAPictureCopiesItAsPng) {
    auto sheet = present({picture()});
    choose(sheet, "Copy");
    EXPECT_TRUE(copied_.empty());
    EXPECT_GT(copiedImageBytes_, 8u);
}

TEST_F(ShareSheetTest, SaveWritesEachPictureUnderANewName) {
    choose(present({picture()}), "Save to Folder\u2026");
    choose(present({picture()}), "Save to Folder\u2026");
    auto names = FileManager::defaultManager().contentsOfDirectoryAtPath(environment_.home() + "/Pictures");
    ASSERT_TRUE(names);
    ASSERT_EQ(names->size(), 2u);
    auto image = UIImage::imageWithContentsOfFile(environment_.home() + "/Pictures/" + names->front());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), CGSizeMake(8, 6));
}

TEST_F(ShareSheetTest, OpenInViewerHandsATemporaryFileToTheDesktop) {
    choose(present({picture()}), "Open in Viewer");
    ASSERT_EQ(opened_.size(), 1u);
    auto image = UIImage::imageWithContentsOfFile(opened_[0]);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), CGSizeMake(8, 6));
}

TEST_F(ShareSheetTest, CancelDoesNothingElse) {
    choose(present({picture(), std::string("text")}), "Cancel");
    EXPECT_TRUE(copied_.empty());
    EXPECT_TRUE(opened_.empty());
    auto saved = FileManager::defaultManager().contentsOfDirectoryAtPath(environment_.home() + "/Pictures");
    EXPECT_TRUE(!saved || saved->empty());
}

} // namespace
