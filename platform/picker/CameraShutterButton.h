#pragma once

#include "platform/ui/controls/UIButton.h"

// The camera's round shutter: a white disc inside a white ring, dimmed while pressed or off.
class CameraShutterButton : public UIButton {
public:
    explicit CameraShutterButton(const CGRect& frame);
    static std::shared_ptr<CameraShutterButton> make(const CGRect& frame);

    void drawContent(cairo_t* cr, const CGRect& bounds) override;
};
