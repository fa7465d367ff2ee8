#include "platform/hud/ProgressHUD.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/hud/ProgressHUDPresenter.h"

namespace {

// The overlay lives on the main thread; a call from elsewhere is carried there.
template <class Work> void onMain(Work work) {
    if (DispatchQueue::isMainThread())
        work();
    else
        DispatchQueue::main()->async(std::move(work));
}

ProgressHUDPresenter& presenter() {
    return ProgressHUDPresenter::shared();
}

} // namespace

void ProgressHUD::show() {
    onMain([] { presenter().present(ProgressHUDMode::Spinner, {}); });
}

void ProgressHUD::dismiss() {
    onMain([] { presenter().dismiss(); });
}

void ProgressHUD::showError(const std::string& text) {
    onMain([text] { presenter().present(ProgressHUDMode::Error, text); });
}

void ProgressHUD::showInfo(const std::string& text) {
    onMain([text] { presenter().present(ProgressHUDMode::Info, text); });
}

void ProgressHUD::setDefaultStyle(ProgressHUDStyle style) {
    onMain([style] { presenter().setStyle(style); });
}

void ProgressHUD::setDefaultMaskType(ProgressHUDMaskType maskType) {
    onMain([maskType] { presenter().setMaskType(maskType); });
}

void ProgressHUD::setMinimumDismissTimeInterval(double seconds) {
    onMain([seconds] { presenter().setMinimumDismissTimeInterval(seconds); });
}

ProgressHUDMode ProgressHUD::mode() {
    return presenter().mode();
}

std::string ProgressHUD::text() {
    return presenter().text();
}

double ProgressHUD::displayDurationForText(const std::string& text) {
    return presenter().displayDurationForText(text);
}

void ProgressHUD::resetForTesting() {
    presenter().reset();
}
