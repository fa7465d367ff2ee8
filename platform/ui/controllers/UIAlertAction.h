#pragma once

#include "platform/foundation/NSObject.h"

#include <functional>
#include <memory>
#include <string>

enum class UIAlertActionStyle : int { Default = 0, Cancel = 1, Destructive = 2 };

// One button of an alert: a title, a style and an optional handler, which runs after the
// alert has gone.
class UIAlertAction : public NSObject {
public:
    using Handler = std::function<void(const std::shared_ptr<UIAlertAction>& action)>;

    UIAlertAction(std::string title, UIAlertActionStyle style, Handler handler);
    static std::shared_ptr<UIAlertAction> actionWithTitle(std::string title, UIAlertActionStyle style,
                                                          Handler handler = nullptr);

    const std::string& title() const { return title_; }
    UIAlertActionStyle style() const { return style_; }
    bool hasHandler() const { return static_cast<bool>(handler_); }
    // Runs the handler, if any (the alert does this once it has been dismissed).
    void performHandler();

private:
    std::string title_;
    UIAlertActionStyle style_;
    Handler handler_;
};
