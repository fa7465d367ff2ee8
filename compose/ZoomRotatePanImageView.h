#pragma once

#include "platform/ui/events/UIGestureRecognizer.h"
#include "platform/ui/events/UIPanGestureRecognizer.h"
#include "platform/ui/events/UIPinchGestureRecognizer.h"
#include "platform/ui/events/UIRotationGestureRecognizer.h"
#include "platform/ui/events/UITapGestureRecognizer.h"
#include "platform/ui/views/UIImageView.h"

#include <memory>

// An image view framed by hand: pinch (wheel) zooms, rotation (Shift+wheel) turns, a drag
// moves, a double tap puts it back in its superview's bounds. What the user did lives only in
// the view's transform and centre. Made through make(), which installs the gestures once the
// view is owned.
class ZoomRotatePanImageView : public UIImageView, public UIGestureRecognizerDelegate {
public:
    static void registerWithStoryboard();

    explicit ZoomRotatePanImageView(const CGRect& frame = CGRectZero) : UIImageView(frame) {}
    static std::shared_ptr<ZoomRotatePanImageView> make(const CGRect& frame = CGRectZero);
    static std::shared_ptr<ZoomRotatePanImageView> make(std::shared_ptr<UIImage> image);
    ~ZoomRotatePanImageView() override;

    void setUpGestures();
    void handlePinch(std::shared_ptr<UIPinchGestureRecognizer> recognizer);
    void handleRotate(std::shared_ptr<UIRotationGestureRecognizer> recognizer);
    void handleTap(std::shared_ptr<UITapGestureRecognizer> recognizer);
    void handlePan(std::shared_ptr<UIPanGestureRecognizer> recognizer);
    // Identity transform, then the superview's size at the origin (zero without a superview).
    void reset();
    // The same, over 0.1 s when animated; the animation keeps the view alive until it ends.
    void resetWithAnimation(bool animated);
    void setZooImageEnable(bool enabled);
    void setMoveImageEnable(bool enabled);
    void setRotateImageEnable(bool enabled);
    void setResetImageEnable(bool enabled);

    bool shouldRecognizeSimultaneouslyWithGestureRecognizer(UIGestureRecognizer& gestureRecognizer,
                                                            UIGestureRecognizer& other) override;

    static constexpr double kResetDuration = 0.1;

private:
    std::shared_ptr<UIPinchGestureRecognizer> _pinchRecogniser;
    std::shared_ptr<UIRotationGestureRecognizer> _rotateRecogniser;
    std::shared_ptr<UIPanGestureRecognizer> _panRecogniser;
    std::shared_ptr<UITapGestureRecognizer> _tapRecogniser;
};
