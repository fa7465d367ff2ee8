#include "platform/ui/controllers/UIAlertAction.h"

#include "platform/foundation/SharedFromThis.h"

UIAlertAction::UIAlertAction(std::string title, UIAlertActionStyle style, Handler handler)
    : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}

std::shared_ptr<UIAlertAction> UIAlertAction::actionWithTitle(std::string title, UIAlertActionStyle style,
                                                              Handler handler) {
    return std::make_shared<UIAlertAction>(std::move(title), style, std::move(handler));
}

void UIAlertAction::performHandler() {
    if (handler_) handler_(sharedFrom(this));
}
