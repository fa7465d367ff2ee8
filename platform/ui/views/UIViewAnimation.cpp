#include "platform/ui/views/UIViewAnimation.h"

#include <algorithm>
#include <cmath>

namespace {

CGFloat lerp(CGFloat a, CGFloat b, CGFloat t) {
    return a + (b - a) * t;
}

// t = rotation(angle) * shear * scale, read in the row-vector convention of CGAffineTransform.
struct Decomposed {
    CGFloat scaleX, scaleY, shear, angle, tx, ty;
};

Decomposed decompose(const CGAffineTransform& t) {
    const CGFloat scaleX = std::hypot(t.a, t.b);
    const CGFloat angle = std::atan2(t.b, t.a);
    const CGFloat cosA = std::cos(angle), sinA = std::sin(angle);
    // The second row turned back by the angle.
    const CGFloat c = t.c * cosA + t.d * sinA;
    const CGFloat d = -t.c * sinA + t.d * cosA;
    return {scaleX, d, scaleX != 0 ? c / scaleX : 0, angle, t.tx, t.ty};
}

CGAffineTransform compose(const Decomposed& p) {
    const CGFloat cosA = std::cos(p.angle), sinA = std::sin(p.angle);
    const CGFloat c = p.shear * p.scaleX;
    return {
        p.scaleX * cosA, p.scaleX * sinA, c * cosA - p.scaleY * sinA, c * sinA + p.scaleY * cosA, p.tx, p.ty};
}

} // namespace

void UIViewAnimationTracks::add(const UIViewPropertyTrack& track) {
    auto same = [&](const UIViewPropertyTrack& t) { return t.property == track.property; };
    tracks_.erase(std::remove_if(tracks_.begin(), tracks_.end(), same), tracks_.end());
    tracks_.push_back(track);
}

void UIViewAnimationTracks::removeGroup(uint64_t group) {
    auto inGroup = [&](const UIViewPropertyTrack& t) { return t.group == group; };
    tracks_.erase(std::remove_if(tracks_.begin(), tracks_.end(), inGroup), tracks_.end());
}

UIViewAnimatableValues UIViewAnimationTracks::apply(const UIViewAnimatableValues& model,
                                                    int64_t nowNanos) const {
    UIViewAnimatableValues shown = model;
    for (const auto& track : tracks_) {
        const CGFloat linear = track.durationNanos > 0
                                   ? CGFloat(nowNanos - track.startNanos) / CGFloat(track.durationNanos)
                                   : 1.0;
        const CGFloat t = UIViewAnimationEaseInOut(std::clamp(linear, 0.0, 1.0));
        const auto& from = track.from;
        switch (track.property) {
        case UIViewAnimatedProperty::Bounds:
            shown.bounds = {{lerp(from.bounds.origin.x, model.bounds.origin.x, t),
                             lerp(from.bounds.origin.y, model.bounds.origin.y, t)},
                            {lerp(from.bounds.size.width, model.bounds.size.width, t),
                             lerp(from.bounds.size.height, model.bounds.size.height, t)}};
            break;
        case UIViewAnimatedProperty::Center:
            shown.center = {lerp(from.center.x, model.center.x, t), lerp(from.center.y, model.center.y, t)};
            break;
        case UIViewAnimatedProperty::Transform:
            shown.transform = UIViewInterpolateTransform(from.transform, model.transform, t);
            break;
        case UIViewAnimatedProperty::Alpha:
            shown.alpha = lerp(from.alpha, model.alpha, t);
            break;
        case UIViewAnimatedProperty::BackgroundColor:
            shown.backgroundColor = from.backgroundColor.interpolatedTo(model.backgroundColor, t);
            break;
        }
    }
    return shown;
}

CGFloat UIViewAnimationEaseInOut(CGFloat t) {
    return t * t * (3 - 2 * t);
}

CGAffineTransform UIViewInterpolateTransform(const CGAffineTransform& from, const CGAffineTransform& to,
                                             CGFloat t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    const Decomposed a = decompose(from), b = decompose(to);
    // The shorter way round.
    CGFloat turn = b.angle - a.angle;
    if (turn > M_PI) turn -= 2 * M_PI;
    if (turn < -M_PI) turn += 2 * M_PI;
    return compose({lerp(a.scaleX, b.scaleX, t), lerp(a.scaleY, b.scaleY, t), lerp(a.shear, b.shear, t),
                    a.angle + turn * t, lerp(a.tx, b.tx, t), lerp(a.ty, b.ty, t)});
}
