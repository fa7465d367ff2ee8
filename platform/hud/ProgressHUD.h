#pragma once

#include "platform/hud/ProgressHUDStyle.h"

#include <string>

// The progress overlay of the process's application (UIApplication::sharedApplication(); with
// none running, calls do nothing): a card over the key window with a spinner, or an error or
// information mark and a short text. Texts go away by themselves after they had time to be read;
// a spinner stays until dismiss(). Every call belongs on the main thread (calls from elsewhere
// hop there). Timers run on the main queue, so they follow DispatchClock. Each application has
// an overlay of its own (ProgressHUDPresenter), defaults included.
class ProgressHUD {
public:
    static void show();
    static void dismiss();
    static void showError(const std::string& text);
    static void showInfo(const std::string& text);

    // Defaults for every later show.
    static void setDefaultStyle(ProgressHUDStyle style);
    static void setDefaultMaskType(ProgressHUDMaskType maskType);
    static void setMinimumDismissTimeInterval(double seconds);

    static ProgressHUDMode mode();
    static bool isVisible() { return mode() != ProgressHUDMode::Hidden; }
    // The text on the card; empty for the spinner or when hidden.
    static std::string text();

    // How long a text stays up: its reading time, but never less than the minimum interval.
    static double displayDurationForText(const std::string& text);
};
