#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/ui/views/UIView.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

class PresentationController;
class UINavigationController;
class UINavigationItem;
class UIStoryboard;
class UIStoryboardSegue;
struct StoryboardScene;

enum class UIModalTransitionStyle : int { CoverVertical = 0, CrossDissolve = 2 };

// A screen: owns a view tree (loaded on first use), takes part in navigation and modal
// presentation, and performs the segues of its storyboard scene.
class UIViewController : public NSObject {
public:
    UIViewController();
    ~UIViewController() override;

    // The view, loaded on first use: loadView, then viewDidLoad.
    std::shared_ptr<UIView> view();
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(std::shared_ptr<UIView> view);

    // Builds the storyboard scene's view tree (connecting outlets and actions), or a plain
    // screen-sized view for a controller made in code.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}

    // Sends viewWillAppear / viewWillDisappear once per change of visibility; the matching
    // "did" call follows from endAppearanceTransition. Containers and hosts call these.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    bool isAppearing() const {
        return appearance_ == Appearance::Appearing || appearance_ == Appearance::Appeared;
    }

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    // What the navigation bar shows for this screen. Made with the controller.
    std::shared_ptr<UINavigationItem> navigationItem() const { return navigationItem_; }

    // The navigation controller whose stack holds this screen, if any.
    std::shared_ptr<UINavigationController> navigationController() const;
    std::shared_ptr<UIViewController> parentViewController() const { return parent_.lock(); }

    std::shared_ptr<UIStoryboard> storyboard() const { return storyboard_; }
    // The scene this controller was made from; null for controllers made in code.
    const StoryboardScene* storyboardScene() const { return scene_; }

    // Makes a new destination from the storyboard, calls prepareForSegue on this
    // controller, then pushes it (or presents it, as the segue's kind says). An identifier
    // the scene lacks is a programming error: it is printed and the process aborts.
    void performSegueWithIdentifier(const std::string& identifier, Id sender);
    virtual void prepareForSegue(const std::shared_ptr<UIStoryboardSegue>& /*segue*/, Id /*sender*/) {}

    // Shows the controller over the whole screen. The completion runs on the main queue
    // once the presentation has finished. One presentation at a time: an alert that comes while
    // this controller presents something waits and is shown once that has gone, in the order
    // the alerts came; any other controller is refused.
    void presentViewController(std::shared_ptr<UIViewController> controller, bool animated,
                               std::function<void()> completion = nullptr);
    // Dismisses what this controller presented, or, when it presented nothing, this
    // controller itself. The completion runs on the main queue after the animation.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = nullptr);
    std::shared_ptr<UIViewController> presentedViewController() const { return presented_; }
    std::shared_ptr<UIViewController> presentingViewController() const { return presenting_.lock(); }
    UIModalTransitionStyle modalTransitionStyle() const { return modalTransitionStyle_; }
    void setModalTransitionStyle(UIModalTransitionStyle style) { modalTransitionStyle_ = style; }

    // The view fills the container, which becomes its superview, and the controller
    // appears (the host's window uses this for its root controller).
    void installAsRootOf(const std::shared_ptr<UIView>& container);

    // Used by the storyboard when it makes the controller.
    void awakeFromStoryboard(std::shared_ptr<UIStoryboard> storyboard, const StoryboardScene& scene);
    // Used by containers.
    void setParentViewController(const std::shared_ptr<UIViewController>& parent) { parent_ = parent; }

protected:
    // Containers pass appearance on to the child that is showing.
    virtual void appearanceWillChange(bool /*appearing*/, bool /*animated*/) {}
    virtual void appearanceDidChange(bool /*appeared*/) {}

private:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };
    struct WaitingPresentation {
        std::shared_ptr<UIViewController> controller;
        bool animated;
        std::function<void()> completion;
    };
    void finishDismissal();
    void presentNextWaitingAlert();

    std::shared_ptr<UIView> view_;
    bool loadingView_ = false;
    Appearance appearance_ = Appearance::Disappeared;
    bool lastTransitionAnimated_ = false;
    std::string title_;
    std::shared_ptr<UINavigationItem> navigationItem_;
    std::weak_ptr<UIViewController> parent_;
    std::shared_ptr<UIStoryboard> storyboard_;
    const StoryboardScene* scene_ = nullptr; // owned by storyboard_
    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    std::shared_ptr<PresentationController> presentation_; // of presented_
    std::deque<WaitingPresentation> waitingAlerts_;
    UIModalTransitionStyle modalTransitionStyle_ = UIModalTransitionStyle::CoverVertical;
};
