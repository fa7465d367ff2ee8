#include "platform/ui/views/UIView.h"

#include "platform/dispatch/DispatchClock.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/events/UIGestureRecognizer.h"
#include "platform/ui/views/UIViewAnimator.h"
#include "platform/ui/views/UIViewDrawing.h"

#include <algorithm>
#include <cmath>

namespace {

// Bounds of zero or negative extent (a layout that ran out of room) hold nothing to draw.
bool holdsNoArea(const CGRect& bounds) {
    return !(bounds.size.width > 0 && bounds.size.height > 0);
}

CGAffineTransform boundsToSuperview(const UIViewAnimatableValues& v) {
    const CGFloat midX = CGRectGetMidX(v.bounds), midY = CGRectGetMidY(v.bounds);
    auto t = CGAffineTransformConcat(CGAffineTransformMakeTranslation(-midX, -midY), v.transform);
    return CGAffineTransformConcat(t, CGAffineTransformMakeTranslation(v.center.x, v.center.y));
}

// Shares the size change of one axis among its flexible parts in proportion to their lengths.
void resizeAxis(CGFloat& origin, CGFloat& length, CGFloat oldSuper, CGFloat newSuper, bool flexStart,
                bool flexLength, bool flexEnd) {
    const CGFloat delta = newSuper - oldSuper;
    const int count = int(flexStart) + int(flexLength) + int(flexEnd);
    if (count == 0 || delta == 0) return;
    const CGFloat start = origin, end = oldSuper - origin - length;
    const CGFloat total = (flexStart ? start : 0) + (flexLength ? length : 0) + (flexEnd ? end : 0);
    auto share = [&](bool flexible, CGFloat part) {
        if (!flexible) return 0.0;
        return total > 0 ? delta * part / total : delta / count;
    };
    origin += share(flexStart, start);
    length += share(flexLength, length);
}

} // namespace

UIView::UIView(const CGRect& frame) {
    model_.bounds = {CGPointZero, frame.size};
    model_.center = {CGRectGetMidX(frame), CGRectGetMidY(frame)};
}

UIView::~UIView() {
    for (auto& subview : subviews_)
        subview->superview_.reset();
}

std::shared_ptr<UIView> UIView::make(const CGRect& frame) {
    return std::make_shared<UIView>(frame);
}

// MARK: Geometry

CGRect UIView::frame() const {
    const CGSize size = model_.bounds.size;
    auto t = CGAffineTransformConcat(model_.transform,
                                     CGAffineTransformMakeTranslation(model_.center.x, model_.center.y));
    return CGRectApplyAffineTransform(CGRectMake(-size.width / 2, -size.height / 2, size.width, size.height),
                                      t);
}

void UIView::setFrame(const CGRect& frame) {
    const auto& t = model_.transform;
    // The frame is the transformed bounds around the centre, shifted by the transform's translation.
    setModelCenter({CGRectGetMidX(frame) - t.tx, CGRectGetMidY(frame) - t.ty});
    CGSize size = frame.size;
    if (t.b != 0 || t.c != 0 || t.a == 0 || t.d == 0) return; // a turned view keeps its size
    size = {size.width / std::abs(t.a), size.height / std::abs(t.d)};
    setModelBounds({model_.bounds.origin, size});
}

void UIView::setBounds(const CGRect& bounds) {
    setModelBounds(bounds);
}

void UIView::setCenter(CGPoint center) {
    setModelCenter(center);
}

void UIView::setTransform(const CGAffineTransform& transform) {
    if (transform == model_.transform) return;
    UIViewAnimator::willChange(*this, UIViewAnimatedProperty::Transform);
    model_.transform = transform;
    setNeedsDisplay();
}

void UIView::setModelCenter(CGPoint center) {
    if (center == model_.center) return;
    UIViewAnimator::willChange(*this, UIViewAnimatedProperty::Center);
    model_.center = center;
    setNeedsDisplay();
}

void UIView::setModelBounds(const CGRect& bounds) {
    if (bounds == model_.bounds) return;
    UIViewAnimator::willChange(*this, UIViewAnimatedProperty::Bounds);
    const CGSize oldSize = model_.bounds.size;
    model_.bounds = bounds;
    if (oldSize != bounds.size) {
        resizeSubviews(oldSize);
        boundsSizeDidChange(oldSize);
        setNeedsLayout();
    }
    setNeedsDisplay();
}

// MARK: Looks

void UIView::setHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    setNeedsDisplay();
}

void UIView::setAlpha(CGFloat alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == model_.alpha) return;
    UIViewAnimator::willChange(*this, UIViewAnimatedProperty::Alpha);
    model_.alpha = alpha;
    setNeedsDisplay();
}

void UIView::setBackgroundColor(const UIColor& color) {
    if (color == model_.backgroundColor) return;
    UIViewAnimator::willChange(*this, UIViewAnimatedProperty::BackgroundColor);
    model_.backgroundColor = color;
    setNeedsDisplay();
}

void UIView::setClipsToBounds(bool clips) {
    clipsToBounds_ = clips;
    setNeedsDisplay();
}

void UIView::setContentMode(UIViewContentMode mode) {
    contentMode_ = mode;
    setNeedsDisplay();
}

UIColor UIView::tintColor() const {
    for (const UIView* view = this; view; view = view->superview_.lock().get())
        if (view->tintColor_) return *view->tintColor_;
    return UIColor::systemBlueColor();
}

void UIView::setTintColor(std::optional<UIColor> color) {
    tintColor_ = color;
    std::function<void(UIView&)> notify = [&](UIView& view) {
        view.tintColorDidChange();
        for (auto& subview : view.subviews_)
            if (!subview->tintColor_) notify(*subview);
    };
    notify(*this);
}

std::shared_ptr<UIView> UIView::viewWithTag(int tag) {
    if (tag_ == tag) return sharedFrom(this);
    for (auto& subview : subviews_)
        if (auto found = subview->viewWithTag(tag)) return found;
    return nullptr;
}

// MARK: Hierarchy

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
    insertSubviewAtIndex(view, subviews_.size());
}

void UIView::insertSubviewAtIndex(const std::shared_ptr<UIView>& view, size_t index) {
    if (!view || view.get() == this) return;
    auto keep = view; // view may refer into subviews_, and removal may drop the last owner
    if (view->superview_.lock().get() == this) {
        const size_t current = indexOfSubview(*view);
        subviews_.erase(subviews_.begin() + long(current));
        if (index > current) --index;
        subviews_.insert(subviews_.begin() + long(std::min(index, subviews_.size())), keep);
        setNeedsDisplay();
        return;
    }
    keep->removeFromSuperview();
    attachSubview(keep, std::min(index, subviews_.size()));
}

void UIView::insertSubviewBelowSubview(const std::shared_ptr<UIView>& view, const UIView& sibling) {
    insertSubviewAtIndex(view, indexOfSubview(sibling));
}

void UIView::insertSubviewAboveSubview(const std::shared_ptr<UIView>& view, const UIView& sibling) {
    const size_t index = indexOfSubview(sibling);
    insertSubviewAtIndex(view, index < subviews_.size() ? index + 1 : index);
}

void UIView::attachSubview(const std::shared_ptr<UIView>& view, size_t index) {
    view->willMoveToSuperview(this);
    subviews_.insert(subviews_.begin() + long(index), view);
    view->superview_ = sharedFrom(this);
    view->didMoveToSuperview();
    didAddSubview(*view);
    view->setNeedsLayout();
    setNeedsDisplay();
}

void UIView::removeFromSuperview() {
    if (auto parent = superview_.lock()) parent->detachSubview(*this);
}

void UIView::detachSubview(UIView& view) {
    const size_t index = indexOfSubview(view);
    if (index == subviews_.size()) return;
    auto keep = subviews_[index];
    willRemoveSubview(view);
    view.willMoveToSuperview(nullptr);
    setNeedsDisplay(); // while still attached, so the window hears of it
    subviews_.erase(subviews_.begin() + long(index));
    view.superview_.reset();
    view.didMoveToSuperview();
}

void UIView::bringSubviewToFront(const UIView& view) {
    const size_t index = indexOfSubview(view);
    if (index < subviews_.size()) insertSubviewAtIndex(subviews_[index], subviews_.size());
}

void UIView::sendSubviewToBack(const UIView& view) {
    const size_t index = indexOfSubview(view);
    if (index < subviews_.size()) insertSubviewAtIndex(subviews_[index], 0);
}

size_t UIView::indexOfSubview(const UIView& view) const {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& s) { return s.get() == &view; });
    return size_t(it - subviews_.begin());
}

bool UIView::isDescendantOfView(const UIView& view) const {
    for (const UIView* v = this; v; v = v->superview_.lock().get())
        if (v == &view) return true;
    return false;
}

std::shared_ptr<UIView> UIView::window() const {
    auto root = std::const_pointer_cast<UIView>(sharedFrom(this));
    while (auto parent = root->superview())
        root = parent;
    return root->isWindow() ? root : nullptr;
}

// MARK: Layout and autoresizing

void UIView::setNeedsLayout() {
    needsLayout_ = true;
    setNeedsDisplay();
}

void UIView::layoutIfNeeded() {
    if (needsLayout_) {
        needsLayout_ = false;
        layoutSubviews();
    }
    auto subviews = subviews_; // layout may change the list
    for (auto& subview : subviews)
        subview->layoutIfNeeded();
}

void UIView::sizeToFit() {
    const CGSize size = sizeThatFits(model_.bounds.size);
    setBounds({model_.bounds.origin, size});
}

void UIView::resizeSubviews(CGSize oldSize) {
    if (!autoresizesSubviews_) return;
    auto subviews = subviews_;
    for (auto& subview : subviews)
        subview->autoresize(oldSize, model_.bounds.size);
}

void UIView::autoresize(CGSize oldSuper, CGSize newSuper) {
    const auto m = autoresizingMask_;
    if (m == UIViewAutoresizingNone) return;
    CGRect f = frame();
    resizeAxis(f.origin.x, f.size.width, oldSuper.width, newSuper.width,
               m & UIViewAutoresizingFlexibleLeftMargin, m & UIViewAutoresizingFlexibleWidth,
               m & UIViewAutoresizingFlexibleRightMargin);
    resizeAxis(f.origin.y, f.size.height, oldSuper.height, newSuper.height,
               m & UIViewAutoresizingFlexibleTopMargin, m & UIViewAutoresizingFlexibleHeight,
               m & UIViewAutoresizingFlexibleBottomMargin);
    setFrame(f);
}

// MARK: Coordinates

CGAffineTransform UIView::transformToSuperview() const {
    return boundsToSuperview(model_);
}

// The root's bounds space is window space: the root's own place and transform do not count.
CGAffineTransform UIView::transformToRoot() const {
    CGAffineTransform t = CGAffineTransformIdentity;
    const UIView* view = this;
    for (auto parent = view->superview_.lock(); parent; parent = view->superview_.lock()) {
        t = CGAffineTransformConcat(t, view->transformToSuperview());
        view = parent.get();
    }
    return t;
}

CGPoint UIView::convertPointToView(CGPoint point, const UIView* view) const {
    const CGPoint inRoot = CGPointApplyAffineTransform(point, transformToRoot());
    if (!view) return inRoot;
    return CGPointApplyAffineTransform(inRoot, CGAffineTransformInvert(view->transformToRoot()));
}

CGPoint UIView::convertPointFromView(CGPoint point, const UIView* view) const {
    const CGPoint inRoot = view ? CGPointApplyAffineTransform(point, view->transformToRoot()) : point;
    return CGPointApplyAffineTransform(inRoot, CGAffineTransformInvert(transformToRoot()));
}

CGRect UIView::convertRectToView(const CGRect& rect, const UIView* view) const {
    auto t = transformToRoot();
    if (view) t = CGAffineTransformConcat(t, CGAffineTransformInvert(view->transformToRoot()));
    return CGRectApplyAffineTransform(rect, t);
}

CGRect UIView::convertRectFromView(const CGRect& rect, const UIView* view) const {
    auto t = view ? view->transformToRoot() : CGAffineTransformIdentity;
    t = CGAffineTransformConcat(t, CGAffineTransformInvert(transformToRoot()));
    return CGRectApplyAffineTransform(rect, t);
}

// MARK: Hit testing

std::shared_ptr<UIView> UIView::hitTest(CGPoint point, const UIEvent* event) {
    if (hidden_ || model_.alpha < 0.01 || !userInteractionEnabled_ || !pointInside(point, event))
        return nullptr;
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        auto& subview = *it;
        const auto toSubview = CGAffineTransformInvert(subview->transformToSuperview());
        if (auto hit = subview->hitTest(CGPointApplyAffineTransform(point, toSubview), event)) return hit;
    }
    return sharedFrom(this);
}

bool UIView::pointInside(CGPoint point, const UIEvent* /*event*/) const {
    return CGRectContainsPoint(model_.bounds, point);
}

// MARK: Drawing

void UIView::setNeedsDisplay() {
    UIView* root = this;
    while (auto parent = root->superview_.lock())
        root = parent.get();
    root->treeNeedsDisplay();
}

void UIView::drawContent(cairo_t* /*cr*/, const CGRect& /*bounds*/) {}

UIViewAnimatableValues UIView::presentationValues() const {
    if (animationTracks_.empty()) return model_;
    return animationTracks_.apply(model_, DispatchClock::current()->monotonicNanos());
}

void UIView::renderInCairo(cairo_t* cr) {
    layoutIfNeeded();
    renderSubtree(cr, true);
}

void UIView::renderInCairoAsPlacedInWindow(cairo_t* cr) {
    std::vector<UIView*> chain; // this view first, the root last
    for (UIView* view = this; view; view = view->superview_.lock().get())
        chain.push_back(view);
    chain.back()->layoutIfNeeded();
    cairo_save(cr);
    if (chain.size() > 1) {
        const CGRect rootBounds = chain.back()->presentationValues().bounds;
        cairo_translate(cr, -rootBounds.origin.x, -rootBounds.origin.y);
        for (size_t i = chain.size() - 2; i > 0; --i) {
            const cairo_matrix_t m =
                UIViewDrawing::toCairo(boundsToSuperview(chain[i]->presentationValues()));
            cairo_transform(cr, &m);
        }
    }
    renderSubtree(cr, chain.size() == 1);
    cairo_restore(cr);
}

void UIView::renderSubtree(cairo_t* cr, bool asRoot) {
    if (hidden_) return;
    const UIViewAnimatableValues values = presentationValues();
    if (values.alpha <= 0) return;
    if (clipsToBounds_ && holdsNoArea(values.bounds)) return;
    cairo_save(cr);
    if (asRoot) {
        cairo_translate(cr, -values.bounds.origin.x, -values.bounds.origin.y);
    } else {
        const cairo_matrix_t m = UIViewDrawing::toCairo(boundsToSuperview(values));
        cairo_transform(cr, &m);
    }
    const bool group = values.alpha < 1;
    if (group) cairo_push_group(cr);
    renderOwnLayer(cr, values);
    for (auto& subview : subviews_)
        subview->renderSubtree(cr, false);
    drawOverSubviews(cr, values.bounds);
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, values.alpha);
    }
    cairo_restore(cr);
}

void UIView::renderOwnLayer(cairo_t* cr, const UIViewAnimatableValues& values) {
    if (holdsNoArea(values.bounds)) return;
    const CGFloat radius = layer_.cornerRadius();
    // Rounded corners are always smooth; straight edges follow the layer's setting.
    cairo_set_antialias(cr, radius > 0 || layer_.allowsEdgeAntialiasing() ? CAIRO_ANTIALIAS_DEFAULT
                                                                          : CAIRO_ANTIALIAS_NONE);
    if (!values.backgroundColor.isClear()) {
        UIViewDrawing::addRoundedRect(cr, values.bounds, radius);
        values.backgroundColor.setSource(cr);
        cairo_fill(cr);
    }
    if (clipsToBounds_) {
        UIViewDrawing::addRoundedRect(cr, values.bounds, radius);
        cairo_clip(cr);
    }
    cairo_set_antialias(cr, layer_.allowsEdgeAntialiasing() ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    drawContent(cr, values.bounds);
}

// MARK: Touches: by default they travel up to the superview.

void UIView::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    if (auto parent = superview()) parent->touchesBegan(touches, event);
}

void UIView::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
    if (auto parent = superview()) parent->touchesMoved(touches, event);
}

void UIView::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    if (auto parent = superview()) parent->touchesEnded(touches, event);
}

void UIView::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
    if (auto parent = superview()) parent->touchesCancelled(touches, event);
}

// MARK: Gestures

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    if (!recognizer) return;
    if (auto previous = recognizer->view()) previous->removeGestureRecognizer(recognizer);
    gestureRecognizers_.push_back(recognizer);
    recognizer->attachToView(sharedFrom(this));
}

void UIView::removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    auto it = std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer);
    if (it == gestureRecognizers_.end()) return;
    gestureRecognizers_.erase(it);
    recognizer->attachToView({});
}

// MARK: Animation

void UIView::animateWithDuration(double duration, std::function<void()> animations,
                                 std::function<void(bool)> completion) {
    UIViewAnimator::animate(duration, std::move(animations), std::move(completion));
}

void UIView::setAnimationsEnabled(bool enabled) {
    UIViewAnimator::setEnabled(enabled);
}

bool UIView::areAnimationsEnabled() {
    return UIViewAnimator::isEnabled();
}
