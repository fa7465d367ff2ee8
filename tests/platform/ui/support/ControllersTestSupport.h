#pragma once

// Shared by the controller, storyboard, collection and alert tests: a hand-driven clock, a
// 390 x 844 root view, touches through the event dispatcher, the test storyboard and its
// screen classes.

#include "platform/dispatch/DispatchClock.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UIBarButtonItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/events/UIEventDispatcher.h"
#include "platform/ui/storyboard/UIStoryboard.h"
#include "platform/ui/storyboard/UIStoryboardSegue.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace controllertest {

// What the screens below saw, in order ("Home.viewWillAppear", ...).
std::vector<std::string>& events();

class LoggingScreen : public UIViewController {
public:
    explicit LoggingScreen(std::string name) : name_(std::move(name)) {}
    void viewDidLoad() override { events().push_back(name_ + ".viewDidLoad"); }
    void viewWillAppear(bool) override { events().push_back(name_ + ".viewWillAppear"); }
    void viewDidAppear(bool) override { events().push_back(name_ + ".viewDidAppear"); }
    void viewWillDisappear(bool) override { events().push_back(name_ + ".viewWillDisappear"); }
    void viewDidDisappear(bool) override { events().push_back(name_ + ".viewDidDisappear"); }

private:
    std::string name_;
};

class TestDetailScreen : public LoggingScreen {
public:
    TestDetailScreen() : LoggingScreen("Detail") {}
    void viewDidLoad() override {
        LoggingScreen::viewDidLoad();
        messageAtLoad = message;
    }
    void btnBack(Id) { ++backTaps; }

    std::string message;
    std::string messageAtLoad;
    int backTaps = 0;
    std::weak_ptr<UIImageView> ivPicture;
    std::weak_ptr<UIBarButtonItem> btnDoneItem;
};

class TestHomeScreen : public LoggingScreen {
public:
    TestHomeScreen() : LoggingScreen("Home") {}
    void btnGoTapped(Id sender) { senders.push_back(sender); }
    void prepareForSegue(const std::shared_ptr<UIStoryboardSegue>& segue, Id sender) override {
        events().push_back("Home.prepareForSegue " + segue->identifier());
        destinations.push_back(segue->destinationViewController());
        preparedSenders.push_back(sender);
        if (auto detail = std::dynamic_pointer_cast<TestDetailScreen>(segue->destinationViewController()))
            detail->message = "prepared " + std::to_string(destinations.size());
    }

    std::weak_ptr<UILabel> lblTitle;
    std::weak_ptr<UIButton> btnGo;
    std::vector<Id> senders;
    std::vector<std::shared_ptr<UIViewController>> destinations;
    std::vector<Id> preparedSenders;
};

class TestCell : public UICollectionViewCell {
public:
    std::weak_ptr<UILabel> lblTitle;
    std::weak_ptr<UIButton> btnAction;
};

class TestGridScreen : public UIViewController,
                       public UICollectionViewDataSource,
                       public UICollectionViewDelegateFlowLayout {
public:
    int numberOfItemsInSection(const std::shared_ptr<UICollectionView>&, int) override { return itemCount; }
    std::shared_ptr<UICollectionViewCell>
    cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& view,
                           const NSIndexPath& indexPath) override;
    void didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>&,
                                  const NSIndexPath& indexPath) override {
        selected.push_back(indexPath);
    }
    CGSize sizeForItemAtIndexPath(const std::shared_ptr<UICollectionView>&,
                                  const std::shared_ptr<UICollectionViewFlowLayout>&,
                                  const NSIndexPath&) override {
        return itemSize;
    }
    void cellButtonTapped(Id sender) {
        buttonTags.push_back(std::dynamic_pointer_cast<UIView>(sender)->tag());
    }

    std::weak_ptr<UICollectionView> collectionView;
    int itemCount = 100;
    CGSize itemSize{100, 100};
    std::vector<NSIndexPath> configured;
    std::vector<NSIndexPath> selected;
    std::vector<int> buttonTags;
};

std::string fixturePath();
std::shared_ptr<UIStoryboard> loadTestStoryboard();

// A 390 x 844 root on a hand-driven clock with animations on.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Moves the clock and runs whatever falls due, animations included.
    void advance(double seconds);
    void runMainQueue() { DispatchMainLoop::runUntilIdle(std::chrono::seconds(5)); }
    // A click at a window point.
    void tap(CGPoint point);
    void tap(const std::shared_ptr<UIView>& view);
    void drag(CGPoint from, CGPoint to);
    // Makes the storyboard's initial navigation controller the root, on screen.
    std::shared_ptr<UINavigationController> showInitialController();

    std::shared_ptr<ManualClock> clock_;
    std::shared_ptr<UIView> root_;
    std::unique_ptr<UIEventDispatcher> dispatcher_;
    std::shared_ptr<UIStoryboard> storyboard_;
    int64_t nextTouch_ = 1;
};

CGPoint centreInWindow(const UIView& view);

} // namespace controllertest
