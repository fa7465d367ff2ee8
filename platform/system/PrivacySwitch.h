#pragma once

#include "platform/ui/controls/UIControl.h"

// An on/off switch for the settings sheet: a tap flips it and sends value-changed.
class PrivacySwitch : public UIControl {
public:
    explicit PrivacySwitch(const CGRect& frame);
    static std::shared_ptr<PrivacySwitch> make(const CGRect& frame);

    bool isOn() const { return on_; }
    void setOn(bool on);

    void drawContent(cairo_t* cr, const CGRect& bounds) override;

private:
    bool on_ = false;
};
