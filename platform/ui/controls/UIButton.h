#pragma once

#include "platform/graphics/UIImage.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/views/UIFont.h"

#include <map>
#include <optional>
#include <string>

enum class UIButtonType : int { Custom = 0, System = 1 };

// A control showing a title and/or an image per state; sends touch-up-inside when released
// inside its bounds. The image sits left of the title, the pair centred.
class UIButton : public UIControl {
public:
    explicit UIButton(UIButtonType type = UIButtonType::Custom, const CGRect& frame = CGRectZero);
    static std::shared_ptr<UIButton> buttonWithType(UIButtonType type);
    static std::shared_ptr<UIButton> make(const CGRect& frame = CGRectZero,
                                          UIButtonType type = UIButtonType::Custom);

    UIButtonType buttonType() const { return type_; }

    // Per state; a state without its own value uses the normal state's.
    void setTitle(std::optional<std::string> title, UIControlState state);
    std::optional<std::string> titleForState(UIControlState state) const;
    void setTitleColor(std::optional<UIColor> color, UIControlState state);
    // System buttons default to the tint colour, custom ones to white.
    UIColor titleColorForState(UIControlState state) const;
    void setImage(std::shared_ptr<UIImage> image, UIControlState state);
    std::shared_ptr<UIImage> imageForState(UIControlState state) const;
    void setBackgroundImage(std::shared_ptr<UIImage> image, UIControlState state);
    std::shared_ptr<UIImage> backgroundImageForState(UIControlState state) const;

    std::optional<std::string> currentTitle() const { return titleForState(state()); }
    std::shared_ptr<UIImage> currentImage() const { return imageForState(state()); }

    std::shared_ptr<UIFont> titleFont() const { return titleFont_; }
    void setTitleFont(std::shared_ptr<UIFont> font);
    // How the image fits the space left beside the title. Center (the default) keeps the
    // image at its own size, shrunk when it does not fit.
    UIViewContentMode imageContentMode() const { return imageContentMode_; }
    void setImageContentMode(UIViewContentMode mode);

    CGSize sizeThatFits(CGSize size) const override;
    // Pressed (highlighted without highlighted values of its own), a button shows it as the
    // platform's do: a face darkens as a whole, a system button's content dims, a custom
    // button's image darkens and its title dims. Disabled without disabled values, it dims.
    void drawContent(cairo_t* cr, const CGRect& bounds) override;
    void drawOverSubviews(cairo_t* cr, const CGRect& bounds) override;

private:
    using ImageTable = std::map<UIControlState, std::shared_ptr<UIImage>>;
    template <class T> static const T* lookup(const std::map<UIControlState, T>& table, UIControlState state);
    // A null image removes the state's own entry, so that state falls back again.
    void setImageIn(ImageTable& table, std::shared_ptr<UIImage> image, UIControlState state);
    static std::shared_ptr<UIImage> imageIn(const ImageTable& table, UIControlState state);
    // The looks the button gives itself for states without values of their own.
    bool dimsForDisabled() const;
    bool pressedWithoutOwnLook() const;
    // A button with a background colour is a face (a card, a tile): pressed, all of it darkens.
    bool hasFace() const { return !backgroundColor().isClear(); }
    void drawImage(cairo_t* cr, const UIImage& image, const CGRect& rect, bool pressed) const;
    void drawTitle(cairo_t* cr, const std::string& title, const CGRect& rect, bool pressed) const;
    CGSize contentSize() const;
    struct ContentLayout {
        std::shared_ptr<UIImage> image; // null when there is none to show
        std::string title;              // empty when there is none
        CGRect imageRect, titleRect;
    };
    ContentLayout layoutContent(const CGRect& bounds) const;

    UIButtonType type_;
    std::map<UIControlState, std::string> titles_;
    std::map<UIControlState, UIColor> titleColors_;
    ImageTable images_;
    ImageTable backgroundImages_;
    std::shared_ptr<UIFont> titleFont_;
    UIViewContentMode imageContentMode_ = UIViewContentMode::Center;
};
