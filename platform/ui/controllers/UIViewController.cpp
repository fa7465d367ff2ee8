#include "platform/ui/controllers/UIViewController.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/controllers/PresentationController.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/storyboard/StoryboardDocument.h"
#include "platform/ui/storyboard/UIStoryboard.h"
#include "platform/ui/storyboard/UIStoryboardSegue.h"
#include "platform/ui/views/UIScreen.h"

#include <cstdio>
#include <cstdlib>

UIViewController::UIViewController() : navigationItem_(std::make_shared<UINavigationItem>()) {}

UIViewController::~UIViewController() = default;

std::shared_ptr<UIView> UIViewController::view() {
    if (view_ || loadingView_) return view_;
    loadingView_ = true;
    loadView();
    if (!view_) view_ = UIView::make(UIScreen::mainScreen()->bounds());
    loadingView_ = false;
    viewDidLoad();
    return view_;
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
    view_ = std::move(view);
}

void UIViewController::loadView() {
    if (storyboard_ && scene_) {
        view_ = storyboard_->instantiateSceneView(*scene_, *this);
        return;
    }
    view_ = UIView::make(UIScreen::mainScreen()->bounds());
    view_->setBackgroundColor(UIColor::whiteColor());
}

void UIViewController::beginAppearanceTransition(bool appearing, bool animated) {
    bool visible = appearance_ == Appearance::Appearing || appearance_ == Appearance::Appeared;
    if (appearing == visible) return;
    appearance_ = appearing ? Appearance::Appearing : Appearance::Disappearing;
    lastTransitionAnimated_ = animated;
    if (appearing) {
        view(); // a screen loads before it first appears
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    appearanceWillChange(appearing, animated);
}

void UIViewController::endAppearanceTransition() {
    if (appearance_ == Appearance::Appearing) {
        appearance_ = Appearance::Appeared;
        viewDidAppear(lastTransitionAnimated_);
        appearanceDidChange(true);
    } else if (appearance_ == Appearance::Disappearing) {
        appearance_ = Appearance::Disappeared;
        viewDidDisappear(lastTransitionAnimated_);
        appearanceDidChange(false);
    }
}

void UIViewController::setTitle(std::string title) {
    title_ = std::move(title);
    navigationItem_->setTitle(navigationItem_->title()); // lets a bar showing it refresh
}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    for (auto parent = parent_.lock(); parent; parent = parent->parentViewController()) {
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(parent)) return navigation;
    }
    return nullptr;
}

void UIViewController::awakeFromStoryboard(std::shared_ptr<UIStoryboard> storyboard,
                                           const StoryboardScene& scene) {
    storyboard_ = std::move(storyboard);
    scene_ = &scene;
}

void UIViewController::performSegueWithIdentifier(const std::string& identifier, Id sender) {
    const StoryboardSegue* segue = scene_ ? scene_->segueNamed(identifier) : nullptr;
    if (!segue || !storyboard_) {
        std::fprintf(stderr, "Storyboard: scene '%s' has no segue '%s'\n",
                     scene_ ? scene_->identifier.c_str() : "(none)", identifier.c_str());
        std::abort();
    }
    auto source = sharedFrom(this);
    auto destination = storyboard_->instantiateViewControllerWithIdentifier(segue->destination);
    auto storyboardSegue = std::make_shared<UIStoryboardSegue>(identifier, source, destination, segue->kind);
    prepareForSegue(storyboardSegue, std::move(sender));
    storyboardSegue->perform();
}

void UIViewController::presentViewController(std::shared_ptr<UIViewController> controller, bool animated,
                                             std::function<void()> completion) {
    if (!controller) return;
    if (presented_) {
        // Every alert is a message the user must see; anything else (a second picker from a
        // double tap) is refused.
        if (std::dynamic_pointer_cast<UIAlertController>(controller)) {
            waitingAlerts_.push_back({std::move(controller), animated, std::move(completion)});
            return;
        }
        std::fprintf(stderr, "UIViewController: already presenting a controller; the new one is not shown\n");
        return;
    }
    auto self = sharedFrom(this);
    presented_ = controller;
    controller->presenting_ = self;
    presentation_ = std::make_shared<PresentationController>(self, controller);
    presentation_->present(animated, std::move(completion));
}

void UIViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion) {
    if (presented_) {
        if (presented_->presentedViewController()) presented_->dismissViewControllerAnimated(false);
        std::weak_ptr<UIViewController> weak = sharedFrom(this);
        presentation_->dismiss(animated, [weak, completion = std::move(completion)] {
            auto self = weak.lock();
            if (self) self->finishDismissal();
            if (completion) completion();
            // After the completion, which may present something of its own.
            if (self) self->presentNextWaitingAlert();
        });
        return;
    }
    if (auto presenting = presenting_.lock())
        return presenting->dismissViewControllerAnimated(animated, std::move(completion));
    if (completion) DispatchQueue::main()->async(std::move(completion));
}

void UIViewController::finishDismissal() {
    if (presented_) presented_->presenting_.reset();
    presented_.reset();
    presentation_.reset();
}

void UIViewController::presentNextWaitingAlert() {
    if (presented_ || waitingAlerts_.empty()) return;
    WaitingPresentation next = std::move(waitingAlerts_.front());
    waitingAlerts_.pop_front();
    presentViewController(std::move(next.controller), next.animated, std::move(next.completion));
}

void UIViewController::installAsRootOf(const std::shared_ptr<UIView>& container) {
    auto root = view();
    root->setFrame(container->bounds());
    root->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    container->addSubview(root);
    beginAppearanceTransition(true, false);
    endAppearanceTransition();
}
