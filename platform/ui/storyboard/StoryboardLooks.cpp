#include "platform/ui/storyboard/StoryboardLooks.h"

#include "platform/graphics/UIImage.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UISlider.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"

namespace {

std::shared_ptr<UIFont> resolveFont(const StoryboardFont& font) {
    if (!font.name.empty()) {
        if (auto named = UIFont::fontWithName(font.name, font.size)) return named;
    }
    return font.bold ? UIFont::boldSystemFontOfSize(font.size) : UIFont::systemFontOfSize(font.size);
}

UIViewContentMode contentMode(const std::string& name) {
    if (name == "scaleAspectFit") return UIViewContentMode::ScaleAspectFit;
    if (name == "scaleAspectFill") return UIViewContentMode::ScaleAspectFill;
    return UIViewContentMode::ScaleToFill;
}

NSTextAlignment alignment(const std::string& name) {
    if (name == "center") return NSTextAlignment::Center;
    if (name == "right") return NSTextAlignment::Right;
    return NSTextAlignment::Left;
}

void applyCommon(UIView& view, const StoryboardView& spec) {
    if (spec.hasFrame) view.setFrame(spec.frame);
    view.setAutoresizingMask(spec.autoresizingMask);
    if (spec.backgroundColor) view.setBackgroundColor(*spec.backgroundColor);
    if (spec.cornerRadius) view.layer().setCornerRadius(*spec.cornerRadius);
    if (spec.clipsToBounds) view.setClipsToBounds(*spec.clipsToBounds);
    if (spec.hidden) view.setHidden(*spec.hidden);
    if (spec.alpha) view.setAlpha(*spec.alpha);
    if (spec.accessibilityIdentifier) view.setAccessibilityIdentifier(*spec.accessibilityIdentifier);
    if (spec.tag) view.setTag(*spec.tag);
    if (spec.userInteractionEnabled) view.setUserInteractionEnabled(*spec.userInteractionEnabled);
    if (spec.tintColor) view.setTintColor(*spec.tintColor);
    if (spec.contentMode) view.setContentMode(contentMode(*spec.contentMode));
}

void applyLabel(UILabel& label, const StoryboardView& spec) {
    if (spec.text) label.setText(*spec.text);
    if (spec.font) label.setFont(resolveFont(*spec.font));
    if (spec.textColor) label.setTextColor(*spec.textColor);
    if (spec.alignment) label.setTextAlignment(alignment(*spec.alignment));
    if (spec.numberOfLines) label.setNumberOfLines(*spec.numberOfLines);
}

void applyButton(UIButton& button, const StoryboardView& spec) {
    if (spec.title) button.setTitle(*spec.title, UIControlStateNormal);
    if (spec.titleColor) button.setTitleColor(*spec.titleColor, UIControlStateNormal);
    if (spec.font) button.setTitleFont(resolveFont(*spec.font));
    if (spec.image) button.setImage(UIImage::imageNamed(*spec.image), UIControlStateNormal);
    if (spec.contentMode) button.setImageContentMode(contentMode(*spec.contentMode));
    if (spec.enabled) button.setEnabled(*spec.enabled);
}

void applySlider(UISlider& slider, const StoryboardView& spec) {
    if (spec.minimumValue) slider.setMinimumValue(*spec.minimumValue);
    if (spec.maximumValue) slider.setMaximumValue(*spec.maximumValue);
    if (spec.value) slider.setValue(*spec.value);
    if (spec.enabled) slider.setEnabled(*spec.enabled);
}

} // namespace

void applyStoryboardLooks(UIView& view, const StoryboardView& spec) {
    applyCommon(view, spec);
    if (auto* label = dynamic_cast<UILabel*>(&view)) applyLabel(*label, spec);
    if (auto* button = dynamic_cast<UIButton*>(&view)) applyButton(*button, spec);
    if (auto* slider = dynamic_cast<UISlider*>(&view)) applySlider(*slider, spec);
    if (auto* imageView = dynamic_cast<UIImageView*>(&view); imageView && spec.image)
        imageView->setImage(UIImage::imageNamed(*spec.image));
}
