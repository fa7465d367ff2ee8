#pragma once

#include "platform/system/PrivacyStore.h"
#include "platform/ui/views/UIView.h"

#include <functional>
#include <map>

class PrivacySwitch;
class UIApplication;
class UIButton;

// The platform's settings page of the application: one switch per protected service, kept in
// the application's PrivacyStore as it is flipped, and a Done button that closes the sheet.
class SettingsSheetView : public UIView {
public:
    // Subviews join a view only once it is owned by a shared_ptr: build through make().
    static std::shared_ptr<SettingsSheetView> make(const CGRect& frame, PrivacyStore store);
    SettingsSheetView(const CGRect& frame, PrivacyStore store) : UIView(frame), store_(std::move(store)) {}

    // Opens the sheet on top of the application's key window (once: a second call while open
    // does nothing).
    static void showOnKeyWindow(UIApplication& application);

    std::shared_ptr<PrivacySwitch> switchFor(PrivacyService service) const { return switches_.at(service); }
    std::shared_ptr<UIButton> doneButton() const { return doneButton_; }

private:
    void build();
    void addRow(std::shared_ptr<UIView> card, PrivacyService service, const char* title, double y);

    PrivacyStore store_;
    std::map<PrivacyService, std::shared_ptr<PrivacySwitch>> switches_;
    std::shared_ptr<UIButton> doneButton_;
};
