#pragma once

#include "platform/ui/controllers/UINavigationBarAppearance.h"
#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>

class UIBarButtonItem;
class UIButton;
class UILabel;
class UINavigationItem;
class UIViewController;

// The 44-point bar at the top of a navigation controller: the top controller's title sits in
// its middle, its left and right bar button items at the sides. A desktop window has no status
// bar above it to make room for. There is no back button of its own. An item whose
// tint is clear is not shown; a disabled item is dimmed and takes no taps.
class UINavigationBar : public UIView {
public:
    static constexpr CGFloat kBarHeight = 44;

    // What every new bar starts with (set once at launch).
    class AppearanceProxy {
    public:
        const std::optional<UINavigationBarAppearance>& standardAppearance() const { return standard_; }
        void setStandardAppearance(std::optional<UINavigationBarAppearance> appearance) {
            standard_ = std::move(appearance);
        }
        const std::optional<UINavigationBarAppearance>& scrollEdgeAppearance() const { return scrollEdge_; }
        void setScrollEdgeAppearance(std::optional<UINavigationBarAppearance> appearance) {
            scrollEdge_ = std::move(appearance);
        }
        const std::optional<UIColor>& tintColor() const { return tintColor_; }
        void setTintColor(std::optional<UIColor> color) { tintColor_ = color; }

    private:
        std::optional<UINavigationBarAppearance> standard_;
        std::optional<UINavigationBarAppearance> scrollEdge_;
        std::optional<UIColor> tintColor_;
    };
    static AppearanceProxy& appearance();

    explicit UINavigationBar(const CGRect& frame);

    const std::optional<UINavigationBarAppearance>& standardAppearance() const { return standard_; }
    void setStandardAppearance(std::optional<UINavigationBarAppearance> appearance);
    const std::optional<UINavigationBarAppearance>& scrollEdgeAppearance() const { return scrollEdge_; }
    void setScrollEdgeAppearance(std::optional<UINavigationBarAppearance> appearance);
    // The look in use. Screens never scroll under the bar, so the content is always at its
    // top edge: the scroll-edge appearance when set, else the standard one.
    UINavigationBarAppearance currentAppearance() const;

    // Shows the navigation item (and the title) of this controller; null clears the bar.
    void showItemOf(const std::shared_ptr<UIViewController>& controller);
    std::shared_ptr<UINavigationItem> topItem() const { return item_; }
    // What the title shows now.
    std::string titleText() const;
    // The views drawing the items and the title, for tests and test drivers.
    std::shared_ptr<UIButton> leftItemButton() const { return leftButton_; }
    std::shared_ptr<UIButton> rightItemButton() const { return rightButton_; }
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_; }

    void layoutSubviews() override;
    void drawContent(cairo_t* cr, const CGRect& bounds) override;
    void tintColorDidChange() override;

protected:
    void boundsSizeDidChange(CGSize oldSize) override;

private:
    void refresh();
    void attachSubviews();
    void refreshButton(UIButton& button, const std::shared_ptr<UIBarButtonItem>& item);
    void watch(const std::shared_ptr<UIBarButtonItem>& item);
    static std::shared_ptr<UIButton> makeItemButton();

    std::optional<UINavigationBarAppearance> standard_;
    std::optional<UINavigationBarAppearance> scrollEdge_;
    std::shared_ptr<UINavigationItem> item_;
    std::weak_ptr<UIViewController> controller_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIButton> leftButton_;
    std::shared_ptr<UIButton> rightButton_;
};
