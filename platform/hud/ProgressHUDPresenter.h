#pragma once

#include "platform/hud/ProgressHUDStyle.h"

#include <cstdint>
#include <memory>
#include <string>

class ProgressHUDView;
class UIWindow;

// The one overlay behind ProgressHUD's static calls: what it shows, its view on the key
// window, the timer that takes a text away and the one that turns the spinner.
class ProgressHUDPresenter {
public:
    static ProgressHUDPresenter& shared();

    void present(ProgressHUDMode mode, std::string text);
    void dismiss();

    void setStyle(ProgressHUDStyle style) { style_ = style; }
    void setMaskType(ProgressHUDMaskType maskType) { maskType_ = maskType; }
    void setMinimumDismissTimeInterval(double seconds) { minimumDismissTime_ = seconds; }

    ProgressHUDMode mode() const { return mode_; }
    const std::string& text() const { return text_; }
    double displayDurationForText(const std::string& text) const;

    void reset();

private:
    void attachToKeyWindow();
    void detach();
    void scheduleDismiss(double seconds);
    void scheduleSpinnerTick();

    ProgressHUDStyle style_ = ProgressHUDStyle::Light;
    ProgressHUDMaskType maskType_ = ProgressHUDMaskType::None;
    double minimumDismissTime_ = 0;

    ProgressHUDMode mode_ = ProgressHUDMode::Hidden;
    std::string text_;
    // Bumped on every change, so that a timer set for an earlier content does nothing.
    uint64_t generation_ = 0;
    std::shared_ptr<ProgressHUDView> view_;
};
