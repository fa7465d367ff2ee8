#pragma once

#include "platform/ui/views/UIView.h"

#include <functional>
#include <string>

class UIButton;

// The platform's permission question: a card over a dimmed screen with a title, the
// application's reason and two buttons, "Don’t Allow" and "OK". The dimmed screen takes every
// touch, so nothing beneath can be used while the question is open.
class SystemPromptView : public UIView {
public:
    // Subviews join a view only once it is owned by a shared_ptr: build through make().
    static std::shared_ptr<SystemPromptView> make(const CGRect& frame, const std::string& title,
                                                  const std::string& message);
    using UIView::UIView;

    // Called once with the user's choice; the view removes itself first.
    void setAnswerHandler(std::function<void(bool allowed)> handler) { answerHandler_ = std::move(handler); }

    std::shared_ptr<UIButton> allowButton() const { return allowButton_; }
    std::shared_ptr<UIButton> denyButton() const { return denyButton_; }

private:
    void build(const std::string& title, const std::string& message);
    void answer(bool allowed);

    std::shared_ptr<UIButton> allowButton_;
    std::shared_ptr<UIButton> denyButton_;
    std::function<void(bool allowed)> answerHandler_;
};
