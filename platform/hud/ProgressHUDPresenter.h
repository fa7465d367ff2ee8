#pragma once

#include "platform/hud/ProgressHUDStyle.h"

#include <cstdint>
#include <memory>
#include <string>

class ProgressHUDView;
class UIApplication;

// The overlay of one application, behind ProgressHUD's static calls (one per application, as
// its service): what it shows, its view on the key window, the timer that takes a text away
// and the one that turns the spinner. Main thread only.
class ProgressHUDPresenter : public std::enable_shared_from_this<ProgressHUDPresenter> {
public:
    explicit ProgressHUDPresenter(std::weak_ptr<UIApplication> application)
        : application_(std::move(application)) {}

    void present(ProgressHUDMode mode, std::string text);
    void dismiss();

    void setStyle(ProgressHUDStyle style) { style_ = style; }
    void setMaskType(ProgressHUDMaskType maskType) { maskType_ = maskType; }
    void setMinimumDismissTimeInterval(double seconds) { minimumDismissTime_ = seconds; }

    ProgressHUDMode mode() const { return mode_; }
    const std::string& text() const { return text_; }
    double displayDurationForText(const std::string& text) const;

private:
    void attachToKeyWindow();
    void detach();
    void scheduleDismiss(double seconds);
    void scheduleSpinnerTick();

    std::weak_ptr<UIApplication> application_;
    ProgressHUDStyle style_ = ProgressHUDStyle::Light;
    ProgressHUDMaskType maskType_ = ProgressHUDMaskType::None;
    double minimumDismissTime_ = 0;

    ProgressHUDMode mode_ = ProgressHUDMode::Hidden;
    std::string text_;
    // Bumped on every change, so that a timer set for an earlier content does nothing.
    uint64_t generation_ = 0;
    std::shared_ptr<ProgressHUDView> view_;
};
