#include "platform/ui/events/UIPinchGestureRecognizer.h"

#include <cmath>

CGFloat UIPinchGestureRecognizer::fingerDistance() const {
    const auto& t = touches();
    if (t.size() < 2) return 0;
    const CGPoint a = t[0]->windowLocation(), b = t[1]->windowLocation();
    return std::hypot(a.x - b.x, a.y - b.y);
}

void UIPinchGestureRecognizer::setScale(CGFloat scale) {
    setValue(scale);
    const CGFloat distance = fingerDistance();
    if (distance > 0 && scale > 0) setReference(distance / scale);
}

std::optional<CGFloat> UIPinchGestureRecognizer::fingerReading() {
    // No ratio without a starting distance.
    const CGFloat distance = fingerDistance();
    if (distance <= 0 || reference() <= 0) return std::nullopt;
    return distance;
}
