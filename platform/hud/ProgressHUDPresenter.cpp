#include "platform/hud/ProgressHUDPresenter.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/hud/ProgressHUDView.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Reading time: half a second to notice the card, then a steady pace per character,
// capped so that a long text does not hold the screen for long.
constexpr double kNoticeSeconds = 0.5;
constexpr double kSecondsPerCharacter = 0.06;
constexpr double kLongestReadingSeconds = 5.0;

constexpr double kSpinnerFrameSeconds = 1.0 / 30.0;
constexpr double kSpinnerTurnSeconds = 1.0;

size_t characterCount(const std::string& utf8) {
    return static_cast<size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

double ProgressHUDPresenter::displayDurationForText(const std::string& text) const {
    const double reading =
        std::min(kLongestReadingSeconds,
                 kNoticeSeconds + kSecondsPerCharacter * static_cast<double>(characterCount(text)));
    return std::max(minimumDismissTime_, reading);
}

void ProgressHUDPresenter::present(ProgressHUDMode mode, std::string text) {
    ++generation_;
    mode_ = mode;
    text_ = std::move(text);
    attachToKeyWindow();
    if (mode_ == ProgressHUDMode::Spinner)
        scheduleSpinnerTick();
    else
        scheduleDismiss(displayDurationForText(text_));
}

void ProgressHUDPresenter::dismiss() {
    ++generation_;
    mode_ = ProgressHUDMode::Hidden;
    text_.clear();
    detach();
}

void ProgressHUDPresenter::attachToKeyWindow() {
    auto application = application_.lock();
    auto window = application ? application->keyWindow() : nullptr;
    if (!window) return; // nothing on screen to cover; the state still counts
    if (!view_) view_ = ProgressHUDView::make(window->bounds());
    // Always on top, also above what was presented since the last show.
    if (view_->superview() == window) {
        window->bringSubviewToFront(*view_);
    } else {
        view_->removeFromSuperview();
        view_->setFrame(window->bounds());
        view_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        window->addSubview(view_);
    }
    view_->configure(mode_, text_, style_, maskType_);
}

void ProgressHUDPresenter::detach() {
    if (view_) view_->removeFromSuperview();
}

void ProgressHUDPresenter::scheduleDismiss(double seconds) {
    const uint64_t generation = generation_;
    DispatchQueue::main()->asyncAfter(DispatchTime::now() + seconds, [weak = weak_from_this(), generation] {
        auto self = weak.lock();
        if (self && generation == self->generation_) self->dismiss();
    });
}

void ProgressHUDPresenter::scheduleSpinnerTick() {
    const uint64_t generation = generation_;
    DispatchQueue::main()->asyncAfter(
        DispatchTime::now() + kSpinnerFrameSeconds, [weak = weak_from_this(), generation] {
            auto self = weak.lock();
            if (!self || generation != self->generation_) return;
            if (self->view_) {
                const double seconds = static_cast<double>(DispatchTime::now().nanos) / 1e9;
                self->view_->setSpinnerAngle(2 * std::numbers::pi *
                                             std::fmod(seconds / kSpinnerTurnSeconds, 1.0));
            }
            self->scheduleSpinnerTick();
        });
}
