#include "platform/ui/controllers/UIAlertController.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/controllers/PresentationCard.h"
#include "platform/ui/views/UIScreen.h"

UIAlertController::UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                                     UIAlertControllerStyle preferredStyle)
    : message_(std::move(message)), preferredStyle_(preferredStyle) {
    setTitle(title.value_or(""));
    setModalTransitionStyle(UIModalTransitionStyle::CrossDissolve);
}

std::shared_ptr<UIAlertController>
UIAlertController::alertControllerWithTitle(std::optional<std::string> title,
                                            std::optional<std::string> message,
                                            UIAlertControllerStyle preferredStyle) {
    return std::make_shared<UIAlertController>(std::move(title), std::move(message), preferredStyle);
}

void UIAlertController::addAction(std::shared_ptr<UIAlertAction> action) {
    if (action) actions_.push_back(std::move(action));
}

void UIAlertController::loadView() {
    PresentationCard::Content content;
    content.title = title();
    content.message = message_.value_or("");
    std::weak_ptr<UIAlertController> weak = sharedFrom(this);
    for (const auto& action : actions_) {
        auto style = action->style() == UIAlertActionStyle::Cancel ? PresentationCard::ButtonStyle::Bold
                     : action->style() == UIAlertActionStyle::Destructive
                         ? PresentationCard::ButtonStyle::Destructive
                         : PresentationCard::ButtonStyle::Normal;
        std::weak_ptr<UIAlertAction> weakAction = action;
        content.buttons.push_back({action->title(), style, [weak, weakAction] {
                                       auto self = weak.lock();
                                       auto tapped = weakAction.lock();
                                       if (self && tapped) self->actionTapped(tapped);
                                   }});
    }
    setView(PresentationCard::makeScreen(content, UIScreen::mainScreen()->bounds()));
}

void UIAlertController::actionTapped(const std::shared_ptr<UIAlertAction>& action) {
    if (answered_) return;
    answered_ = true;
    dismissViewControllerAnimated(true, [action] { action->performHandler(); });
}
