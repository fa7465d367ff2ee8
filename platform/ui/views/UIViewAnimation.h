#pragma once

#include "platform/graphics/CGAffineTransform.h"
#include "platform/ui/views/UIColor.h"

#include <cstdint>
#include <vector>

// The values of a view that animations move.
struct UIViewAnimatableValues {
    CGRect bounds;
    CGPoint center;
    CGAffineTransform transform;
    CGFloat alpha = 1.0;
    UIColor backgroundColor;
};

enum class UIViewAnimatedProperty { Bounds, Center, Transform, Alpha, BackgroundColor };

// One property moving from a start value towards the model value.
struct UIViewPropertyTrack {
    UIViewAnimatedProperty property = UIViewAnimatedProperty::Alpha;
    UIViewAnimatableValues from; // only the field of `property` is read
    int64_t startNanos = 0;
    int64_t durationNanos = 0;
    uint64_t group = 0;
};

// The animations running on one view, at most one per property.
class UIViewAnimationTracks {
public:
    bool empty() const { return tracks_.empty(); }
    // Replaces a running track of the same property.
    void add(const UIViewPropertyTrack& track);
    // Drops the tracks of a finished group.
    void removeGroup(uint64_t group);
    void clear() { tracks_.clear(); }
    // The values shown at nowNanos for the given model values.
    UIViewAnimatableValues apply(const UIViewAnimatableValues& model, int64_t nowNanos) const;

private:
    std::vector<UIViewPropertyTrack> tracks_;
};

// Ease in, ease out over 0..1.
CGFloat UIViewAnimationEaseInOut(CGFloat t);
// Interpolates scale, rotation, shear and translation separately, so a turning view keeps
// its size on the way.
CGAffineTransform UIViewInterpolateTransform(const CGAffineTransform& from, const CGAffineTransform& to,
                                             CGFloat t);
