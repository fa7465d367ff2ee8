#include "compose/ZoomRotatePanImageView.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/storyboard/ViewRegistration.h"

void ZoomRotatePanImageView::registerWithStoryboard() {
    static const ViewRegistration<ZoomRotatePanImageView, UIImageView> registration{"ZoomRotatePanImageView"};
}

std::shared_ptr<ZoomRotatePanImageView> ZoomRotatePanImageView::make(const CGRect& frame) {
    auto view = std::make_shared<ZoomRotatePanImageView>(frame);
    view->setUpGestures();
    return view;
}

std::shared_ptr<ZoomRotatePanImageView> ZoomRotatePanImageView::make(std::shared_ptr<UIImage> image) {
    auto view = make(CGRect{CGPointZero, image ? image->size() : CGSizeZero});
    view->setImage(std::move(image));
    return view;
}

ZoomRotatePanImageView::~ZoomRotatePanImageView() {
    _tapRecogniser.reset();
    _panRecogniser.reset();
    _rotateRecogniser.reset();
    _pinchRecogniser.reset();
}

void ZoomRotatePanImageView::setUpGestures() {
    setUserInteractionEnabled(true);
    auto self = sharedFrom(this);
    _pinchRecogniser = std::make_shared<UIPinchGestureRecognizer>();
    _pinchRecogniser->addTarget(self, &ZoomRotatePanImageView::handlePinch, "handlePinch:");
    _rotateRecogniser = std::make_shared<UIRotationGestureRecognizer>();
    _rotateRecogniser->addTarget(self, &ZoomRotatePanImageView::handleRotate, "handleRotate:");
    _panRecogniser = std::make_shared<UIPanGestureRecognizer>();
    _panRecogniser->addTarget(self, &ZoomRotatePanImageView::handlePan, "handlePan:");
    _tapRecogniser = std::make_shared<UITapGestureRecognizer>();
    _tapRecogniser->addTarget(self, &ZoomRotatePanImageView::handleTap, "handleTap:");
    _tapRecogniser->setNumberOfTapsRequired(2);
    for (const auto& recognizer : std::initializer_list<std::shared_ptr<UIGestureRecognizer>>{
             _pinchRecogniser, _rotateRecogniser, _panRecogniser, _tapRecogniser}) {
        recognizer->setDelegate(self);
        addGestureRecognizer(recognizer);
    }
}

void ZoomRotatePanImageView::handlePinch(std::shared_ptr<UIPinchGestureRecognizer> recognizer) {
    if (!recognizer) return;
    const CGFloat scale = recognizer->scale();
    setTransform(CGAffineTransformScale(transform(), scale, scale));
    recognizer->setScale(1.0);
}

void ZoomRotatePanImageView::handleRotate(std::shared_ptr<UIRotationGestureRecognizer> recognizer) {
    if (!recognizer) return;
    setTransform(CGAffineTransformRotate(transform(), recognizer->rotation()));
    recognizer->setRotation(0);
}

void ZoomRotatePanImageView::handleTap(std::shared_ptr<UITapGestureRecognizer>) {
    resetWithAnimation(true);
}

void ZoomRotatePanImageView::handlePan(std::shared_ptr<UIPanGestureRecognizer> recognizer) {
    if (!recognizer || !recognizer->isActive()) return;
    auto parent = superview();
    const CGPoint moved = recognizer->translationInView(parent.get());
    setCenter(CGPointMake(center().x + moved.x, center().y + moved.y));
    recognizer->setTranslation(CGPointZero, this);
}

void ZoomRotatePanImageView::reset() {
    setTransform(CGAffineTransformIdentity);
    auto parent = superview();
    setFrame(CGRect{CGPointZero, parent ? parent->frame().size : CGSizeZero});
}

void ZoomRotatePanImageView::resetWithAnimation(bool animated) {
    if (!animated) return reset();
    auto self = sharedFrom(this);
    UIView::animateWithDuration(
        kResetDuration, [self] { self->reset(); }, [self](bool) {});
}

void ZoomRotatePanImageView::setZooImageEnable(bool enabled) {
    _pinchRecogniser->setEnabled(enabled);
}

void ZoomRotatePanImageView::setMoveImageEnable(bool enabled) {
    _panRecogniser->setEnabled(enabled);
}

void ZoomRotatePanImageView::setRotateImageEnable(bool enabled) {
    _rotateRecogniser->setEnabled(enabled);
}

void ZoomRotatePanImageView::setResetImageEnable(bool enabled) {
    _tapRecogniser->setEnabled(enabled);
}

bool ZoomRotatePanImageView::shouldRecognizeSimultaneouslyWithGestureRecognizer(UIGestureRecognizer&,
                                                                                UIGestureRecognizer&) {
    return true;
}
