#include "platform/system/SettingsSheetView.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/system/PrivacySwitch.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIFont.h"
#include "platform/ui/views/UILabel.h"

#include <algorithm>

namespace {

constexpr double kSheetTop = 60;
constexpr double kRowHeight = 52;
constexpr double kInset = 16;

std::shared_ptr<UILabel> makeLabel(const std::string& text, std::shared_ptr<UIFont> font,
                                   const CGRect& frame) {
    auto label = UILabel::make(frame);
    label->setText(text);
    label->setFont(std::move(font));
    return label;
}

} // namespace

std::shared_ptr<SettingsSheetView> SettingsSheetView::make(const CGRect& frame, PrivacyStore store) {
    auto sheet = std::make_shared<SettingsSheetView>(frame, std::move(store));
    sheet->build();
    return sheet;
}

void SettingsSheetView::build() {
    const CGRect area = bounds();
    setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
    setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);

    const double width = area.size.width;
    auto sheet = UIView::make(CGRectMake(0, kSheetTop, width, area.size.height - kSheetTop + 20));
    sheet->setBackgroundColor(UIColor::colorWithRGB255(242, 242, 247));
    sheet->layer().setCornerRadius(12);
    sheet->setClipsToBounds(true);
    sheet->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    addSubview(sheet);

    sheet->addSubview(
        makeLabel("Settings", UIFont::boldSystemFontOfSize(17), CGRectMake(kInset, 12, 200, 30)));
    doneButton_ = UIButton::make(CGRectMake(width - 90, 6, 80, 44), UIButtonType::System);
    doneButton_->setTitle("Done", UIControlStateNormal);
    doneButton_->setTitleFont(UIFont::boldSystemFontOfSize(17));
    doneButton_->setAccessibilityIdentifier("Done");
    // Leave once the button has finished handling its touch, not while it is still on the stack.
    doneButton_->addTarget(
        nullptr,
        [this](Id) {
            DispatchQueue::main()->async([self = sharedFrom(this)] { self->removeFromSuperview(); });
        },
        "done:", UIControlEventTouchUpInside);
    sheet->addSubview(doneButton_);

    sheet->addSubview(makeLabel("ALLOW TOONBOOTH TO ACCESS", UIFont::systemFontOfSize(13),
                                CGRectMake(kInset, 70, width - 2 * kInset, 20)));
    auto card = UIView::make(CGRectMake(kInset, 94, width - 2 * kInset, 2 * kRowHeight));
    card->setBackgroundColor(UIColor::whiteColor());
    card->layer().setCornerRadius(10);
    card->setClipsToBounds(true);
    sheet->addSubview(card);
    addRow(card, PrivacyService::Camera, "Camera", 0);
    addRow(card, PrivacyService::Photos, "Photos", kRowHeight);
}

void SettingsSheetView::addRow(std::shared_ptr<UIView> card, PrivacyService service, const char* title,
                               double y) {
    const double width = card->bounds().size.width;
    card->addSubview(makeLabel(title, UIFont::systemFontOfSize(17), CGRectMake(kInset, y, 200, kRowHeight)));
    if (y > 0) {
        auto line = UIView::make(CGRectMake(kInset, y, width - kInset, 0.5));
        line->setBackgroundColor(UIColor::colorWithWhite(0.8, 1));
        card->addSubview(line);
    }
    auto toggle = PrivacySwitch::make(CGRectMake(width - 51 - kInset, y, 51, kRowHeight));
    toggle->setAccessibilityIdentifier(title);
    const auto status = store_.status(service);
    toggle->setOn(status == PrivacyAuthorizationStatus::Authorized);
    // The platform does not let the user lift a restriction.
    toggle->setEnabled(status != PrivacyAuthorizationStatus::Restricted);
    std::weak_ptr<PrivacySwitch> weak = toggle;
    toggle->addTarget(
        nullptr,
        [weak, service, store = store_](Id) mutable {
            auto strong = weak.lock();
            if (!strong) return;
            (void)store.setStatus(service, strong->isOn() ? PrivacyAuthorizationStatus::Authorized
                                                          : PrivacyAuthorizationStatus::Denied);
        },
        "privacyChanged:", UIControlEventValueChanged);
    switches_[service] = toggle;
    card->addSubview(toggle);
}

void SettingsSheetView::showOnKeyWindow(UIApplication& application) {
    auto window = application.keyWindow();
    if (!window) return;
    const auto& views = window->subviews();
    if (std::any_of(views.begin(), views.end(),
                    [](const auto& v) { return dynamic_cast<SettingsSheetView*>(v.get()); }))
        return;
    window->addSubview(
        SettingsSheetView::make(window->bounds(), PrivacyStore::inContainer(*application.container())));
}
