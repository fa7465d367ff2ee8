#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/graphics/CGAffineTransform.h"
#include "platform/ui/views/CALayer.h"
#include "platform/ui/views/UIColor.h"
#include "platform/ui/views/UIViewAnimation.h"

#include <cairo.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIEvent;
class UITouch;
class UIGestureRecognizer;
using UITouchSet = std::vector<std::shared_ptr<UITouch>>;

// Raw values as the platform numbers them.
enum class UIViewContentMode : int {
    ScaleToFill = 0,
    ScaleAspectFit = 1,
    ScaleAspectFill = 2,
    Redraw = 3,
    Center = 4,
    Top = 5,
    Bottom = 6,
    Left = 7,
    Right = 8,
    TopLeft = 9,
    TopRight = 10,
    BottomLeft = 11,
    BottomRight = 12,
};

using UIViewAutoresizing = unsigned;
inline constexpr UIViewAutoresizing UIViewAutoresizingNone = 0;
inline constexpr UIViewAutoresizing UIViewAutoresizingFlexibleLeftMargin = 1 << 0;
inline constexpr UIViewAutoresizing UIViewAutoresizingFlexibleWidth = 1 << 1;
inline constexpr UIViewAutoresizing UIViewAutoresizingFlexibleRightMargin = 1 << 2;
inline constexpr UIViewAutoresizing UIViewAutoresizingFlexibleTopMargin = 1 << 3;
inline constexpr UIViewAutoresizing UIViewAutoresizingFlexibleHeight = 1 << 4;
inline constexpr UIViewAutoresizing UIViewAutoresizingFlexibleBottomMargin = 1 << 5;

// A rectangle of the retained view tree. Parents own their subviews; the link upward is weak.
// Geometry is kept as bounds + center + transform (applied about the centre); frame is derived.
// Views must be owned by a shared_ptr (make_shared or make()) before they join a tree.
class UIView : public NSObject {
public:
    UIView() : UIView(CGRectZero) {}
    explicit UIView(const CGRect& frame);
    ~UIView() override;
    static std::shared_ptr<UIView> make(const CGRect& frame = CGRectZero);

    // Geometry, in the superview's space except bounds.
    CGRect frame() const;
    void setFrame(const CGRect& frame);
    CGRect bounds() const { return model_.bounds; }
    void setBounds(const CGRect& bounds);
    CGPoint center() const { return model_.center; }
    void setCenter(CGPoint center);
    CGAffineTransform transform() const { return model_.transform; }
    void setTransform(const CGAffineTransform& transform);

    // Looks.
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    CGFloat alpha() const { return model_.alpha; }
    void setAlpha(CGFloat alpha);
    UIColor backgroundColor() const { return model_.backgroundColor; }
    void setBackgroundColor(const UIColor& color);
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips);
    CALayer& layer() { return layer_; }
    const CALayer& layer() const { return layer_; }
    UIViewContentMode contentMode() const { return contentMode_; }
    void setContentMode(UIViewContentMode mode);
    // Inherited from the superview when not set; the system blue at the root.
    UIColor tintColor() const;
    void setTintColor(std::optional<UIColor> color);
    virtual void tintColorDidChange() { setNeedsDisplay(); }

    // Identity and input.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    // Depth first, this view included.
    std::shared_ptr<UIView> viewWithTag(int tag);

    // Autoresizing: applied to the subviews when this view's bounds size changes.
    UIViewAutoresizing autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(UIViewAutoresizing mask) { autoresizingMask_ = mask; }
    bool autoresizesSubviews() const { return autoresizesSubviews_; }
    void setAutoresizesSubviews(bool autoresizes) { autoresizesSubviews_ = autoresizes; }

    // Hierarchy.
    std::shared_ptr<UIView> superview() const { return superview_.lock(); }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubviewAtIndex(const std::shared_ptr<UIView>& view, size_t index);
    void insertSubviewBelowSubview(const std::shared_ptr<UIView>& view, const UIView& sibling);
    void insertSubviewAboveSubview(const std::shared_ptr<UIView>& view, const UIView& sibling);
    void removeFromSuperview();
    void bringSubviewToFront(const UIView& view);
    void sendSubviewToBack(const UIView& view);
    bool isDescendantOfView(const UIView& view) const;
    // The topmost ancestor (or this view) when it is a window; null otherwise.
    std::shared_ptr<UIView> window() const;
    virtual bool isWindow() const { return false; }

    // Hooks for subclasses.
    virtual void willMoveToSuperview(UIView* /*newSuperview*/) {}
    virtual void didMoveToSuperview() {}
    virtual void didAddSubview(UIView& /*subview*/) {}
    virtual void willRemoveSubview(UIView& /*subview*/) {}

    // Layout: layoutSubviews runs before the next drawing after setNeedsLayout.
    void setNeedsLayout();
    void layoutIfNeeded();
    virtual void layoutSubviews() {}
    // The size that suits the content; plain views keep their size.
    virtual CGSize sizeThatFits(CGSize /*size*/) const { return bounds().size; }
    void sizeToFit();

    // Coordinates. A null view means the root of this view's tree (the window).
    CGPoint convertPointToView(CGPoint point, const UIView* view) const;
    CGPoint convertPointFromView(CGPoint point, const UIView* view) const;
    CGRect convertRectToView(const CGRect& rect, const UIView* view) const;
    CGRect convertRectFromView(const CGRect& rect, const UIView* view) const;
    // Maps this view's bounds space into its superview's space.
    CGAffineTransform transformToSuperview() const;
    // Maps this view's bounds space into the root's bounds space.
    CGAffineTransform transformToRoot() const;

    // Hit testing, point in this view's bounds space. Hidden, nearly transparent and
    // non-interactive views and points outside the bounds are never hit.
    virtual std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event);
    virtual bool pointInside(CGPoint point, const UIEvent* event) const;

    // Drawing. Any change that shows calls setNeedsDisplay, which tells the root of the tree
    // (treeNeedsDisplay); a window passes it on to the host that shows it.
    void setNeedsDisplay();
    // Subclasses draw their content here, in bounds space, over the background.
    virtual void drawContent(cairo_t* cr, const CGRect& bounds);
    // Subclasses draw over their subviews here (a pressed control's shade), in bounds space.
    virtual void drawOverSubviews(cairo_t* /*cr*/, const CGRect& /*bounds*/) {}
    // This view and its subtree in its own bounds space (not at its frame), through cr's
    // current matrix. Hosts draw the window with it.
    void renderInCairo(cairo_t* cr);

    // Touches reach the hit view; what a view does not handle goes to its superview.
    virtual void touchesBegan(const UITouchSet& touches, const UIEvent& event);
    virtual void touchesMoved(const UITouchSet& touches, const UIEvent& event);
    virtual void touchesEnded(const UITouchSet& touches, const UIEvent& event);
    virtual void touchesCancelled(const UITouchSet& touches, const UIEvent& event);
    // A mouse wheel over the view that no pinch or rotation recognizer took (points per
    // notch are the receiver's choice). Returns whether the view used it; if not, the
    // superview is asked.
    virtual bool scrollWheel(CGFloat /*dx*/, CGFloat /*dy*/) { return false; }
    // Whether the tap recognizers of the views above leave this view's taps alone. Controls
    // keep their taps, so that tapping a button inside a tappable view presses the button.
    virtual bool keepsTapsFromAncestors() const { return false; }

    // Gesture recognizers see the touches of this view and its subviews first.
    void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const {
        return gestureRecognizers_;
    }

    // Changes of frame, bounds, center, transform, alpha and background colour made inside
    // animations are shown moving from their old values over duration seconds. The model
    // values change at once. completion runs on the main queue afterwards (finished = true).
    static void animateWithDuration(double duration, std::function<void()> animations,
                                    std::function<void(bool finished)> completion = {});
    // Tests switch animations off: changes then show at once.
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();

    // What is drawn now: the model values, or the in-flight values of an animation.
    UIViewAnimatableValues presentationValues() const;
    UIViewAnimationTracks& animationTracks() { return animationTracks_; }

protected:
    // For subclasses whose look depends on their size.
    virtual void boundsSizeDidChange(CGSize /*oldSize*/) {}
    // Called on the root of a tree in which something that shows changed.
    virtual void treeNeedsDisplay() {}

private:
    void setModelCenter(CGPoint center);
    void setModelBounds(const CGRect& bounds);
    void detachSubview(UIView& view);
    void attachSubview(const std::shared_ptr<UIView>& view, size_t index);
    void resizeSubviews(CGSize oldSize);
    void autoresize(CGSize oldSuperSize, CGSize newSuperSize);
    void renderSubtree(cairo_t* cr, bool asRoot);
    void renderOwnLayer(cairo_t* cr, const UIViewAnimatableValues& values);
    size_t indexOfSubview(const UIView& view) const;

    UIViewAnimatableValues model_;
    UIViewAnimationTracks animationTracks_;
    CALayer layer_{*this};
    bool hidden_ = false;
    bool clipsToBounds_ = false;
    bool userInteractionEnabled_ = true;
    bool autoresizesSubviews_ = true;
    bool needsLayout_ = true;
    int tag_ = 0;
    UIViewContentMode contentMode_ = UIViewContentMode::ScaleToFill;
    UIViewAutoresizing autoresizingMask_ = UIViewAutoresizingNone;
    std::optional<UIColor> tintColor_;
    std::string accessibilityIdentifier_;
    std::weak_ptr<UIView> superview_;
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers_;
};
