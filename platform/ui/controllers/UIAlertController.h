#pragma once

#include "platform/ui/controllers/UIAlertAction.h"
#include "platform/ui/controllers/UIViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class UIAlertControllerStyle : int { ActionSheet = 0, Alert = 1 };

// A modal message with buttons, shown as a centred card over the dimmed screen (both
// styles look the same on the desktop). Tapping a button dismisses the alert, then runs
// that action's handler; the first tap wins.
class UIAlertController : public UIViewController {
public:
    UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                      UIAlertControllerStyle preferredStyle);
    static std::shared_ptr<UIAlertController> alertControllerWithTitle(std::optional<std::string> title,
                                                                       std::optional<std::string> message,
                                                                       UIAlertControllerStyle preferredStyle);

    // The alert's title is the controller's title().
    const std::optional<std::string>& message() const { return message_; }
    UIAlertControllerStyle preferredStyle() const { return preferredStyle_; }

    // In the order added, which is the order of the buttons.
    void addAction(std::shared_ptr<UIAlertAction> action);
    const std::vector<std::shared_ptr<UIAlertAction>>& actions() const { return actions_; }

    void loadView() override;

private:
    void actionTapped(const std::shared_ptr<UIAlertAction>& action);

    std::optional<std::string> message_;
    UIAlertControllerStyle preferredStyle_;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
    bool answered_ = false;
};
