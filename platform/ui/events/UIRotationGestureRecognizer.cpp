#include "platform/ui/events/UIRotationGestureRecognizer.h"

#include <cmath>

std::optional<CGFloat> UIRotationGestureRecognizer::fingerReading() {
    const auto& t = touches();
    if (t.size() < 2) return std::nullopt;
    const CGPoint a = t[0]->windowLocation(), b = t[1]->windowLocation();
    if (a == b) return std::nullopt;
    CGFloat angle = std::atan2(b.y - a.y, b.x - a.x);
    // Keep turning past half a turn without jumping.
    while (angle - lastAngle_ > M_PI)
        angle -= 2 * M_PI;
    while (angle - lastAngle_ < -M_PI)
        angle += 2 * M_PI;
    lastAngle_ = angle;
    return angle;
}

CGFloat UIRotationGestureRecognizer::startReading() {
    const CGPoint a = touches()[0]->windowLocation(), b = touches()[1]->windowLocation();
    lastAngle_ = std::atan2(b.y - a.y, b.x - a.x);
    return lastAngle_;
}

void UIRotationGestureRecognizer::setRotation(CGFloat radians) {
    setValue(radians);
    if (const std::optional<CGFloat> angle = fingerReading()) setReference(*angle - radians);
}

void UIRotationGestureRecognizer::reset() {
    UITwoFingerGestureRecognizer::reset();
    lastAngle_ = 0;
}
