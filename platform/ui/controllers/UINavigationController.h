#pragma once

#include "platform/ui/controllers/UIViewController.h"

#include <cstdint>
#include <memory>
#include <vector>

class UINavigationBar;

// A stack of screens, the top one showing under a navigation bar. Push and pop slide
// (0.3 s); a push or pop asked for during a slide first finishes the running one. The
// child's view fills the whole screen: the 44-point bar lies over its top unless hidden.
// Popped controllers are let go once their slide has ended.
class UINavigationController : public UIViewController {
public:
    UINavigationController();
    static std::shared_ptr<UINavigationController> make(std::shared_ptr<UIViewController> rootViewController);

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return stack_; }
    std::shared_ptr<UIViewController> topViewController() const;
    std::shared_ptr<UINavigationBar> navigationBar() const { return bar_; }

    // A controller already on the stack is not pushed again.
    void pushViewController(std::shared_ptr<UIViewController> controller, bool animated);
    // Null when only the root is left.
    std::shared_ptr<UIViewController> popViewControllerAnimated(bool animated);
    // The controllers removed; none when the controller is not on the stack or on top.
    std::vector<std::shared_ptr<UIViewController>>
    popToViewController(const std::shared_ptr<UIViewController>& controller, bool animated);
    std::vector<std::shared_ptr<UIViewController>> popToRootViewControllerAnimated(bool animated);
    bool isTransitioning() const { return transition_ != nullptr; }

    void loadView() override;

    static constexpr double kSlideSeconds = 0.3;

protected:
    void appearanceWillChange(bool appearing, bool animated) override;
    void appearanceDidChange(bool appeared) override;

private:
    struct Transition {
        std::shared_ptr<UIViewController> from;
        std::shared_ptr<UIViewController> to;
        std::vector<std::shared_ptr<UIViewController>> removed;
        bool sendsAppearance = false;
        uint64_t serial = 0;
    };

    void startTransition(Transition transition, bool push, bool animated);
    void placeChildView(const std::shared_ptr<UIViewController>& to,
                        const std::shared_ptr<UIViewController>& from, bool push);
    void slide(const Transition& transition, bool push);
    void finishTransition();
    void showTopItem();

    std::vector<std::shared_ptr<UIViewController>> stack_;
    std::shared_ptr<UINavigationBar> bar_;
    std::shared_ptr<UIView> contentView_;
    std::unique_ptr<Transition> transition_;
    uint64_t nextSerial_ = 1;
};
