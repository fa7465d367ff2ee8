#include "platform/hud/ProgressHUD.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/hud/ProgressHUDPresenter.h"
#include "platform/ui/app/UIApplication.h"

namespace {

// The overlay of the process's application, or null when none runs.
std::shared_ptr<ProgressHUDPresenter> presenter() {
    auto application = UIApplication::sharedApplication();
    return application ? application->service<ProgressHUDPresenter>() : nullptr;
}

// The overlay lives on the main thread; a call from elsewhere is carried there. The overlay is
// the one of the application running when the call was made.
template <class Work> void onMain(Work work) {
    auto overlay = presenter();
    if (!overlay) return;
    if (DispatchQueue::isMainThread())
        work(*overlay);
    else
        DispatchQueue::main()->async([overlay, work = std::move(work)] { work(*overlay); });
}

} // namespace

void ProgressHUD::show() {
    onMain([](ProgressHUDPresenter& overlay) { overlay.present(ProgressHUDMode::Spinner, {}); });
}

void ProgressHUD::dismiss() {
    onMain([](ProgressHUDPresenter& overlay) { overlay.dismiss(); });
}

void ProgressHUD::showError(const std::string& text) {
    onMain([text](ProgressHUDPresenter& overlay) { overlay.present(ProgressHUDMode::Error, text); });
}

void ProgressHUD::showInfo(const std::string& text) {
    onMain([text](ProgressHUDPresenter& overlay) { overlay.present(ProgressHUDMode::Info, text); });
}

void ProgressHUD::setDefaultStyle(ProgressHUDStyle style) {
    onMain([style](ProgressHUDPresenter& overlay) { overlay.setStyle(style); });
}

void ProgressHUD::setDefaultMaskType(ProgressHUDMaskType maskType) {
    onMain([maskType](ProgressHUDPresenter& overlay) { overlay.setMaskType(maskType); });
}

void ProgressHUD::setMinimumDismissTimeInterval(double seconds) {
    onMain([seconds](ProgressHUDPresenter& overlay) { overlay.setMinimumDismissTimeInterval(seconds); });
}

ProgressHUDMode ProgressHUD::mode() {
    auto overlay = presenter();
    return overlay ? overlay->mode() : ProgressHUDMode::Hidden;
}

std::string ProgressHUD::text() {
    auto overlay = presenter();
    return overlay ? overlay->text() : std::string();
}

double ProgressHUD::displayDurationForText(const std::string& text) {
    auto overlay = presenter();
    return overlay ? overlay->displayDurationForText(text)
                   : ProgressHUDPresenter({}).displayDurationForText(text);
}
