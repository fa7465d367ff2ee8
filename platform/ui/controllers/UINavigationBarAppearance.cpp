#include "platform/ui/controllers/UINavigationBarAppearance.h"

namespace {
const UIColor kHairline{0, 0, 0, 0.3};
}

UINavigationBarAppearance::UINavigationBarAppearance()
    : backgroundColor_(UIColor(0.97, 0.97, 0.97, 0.94)), shadowColor_(kHairline) {}

void UINavigationBarAppearance::configureWithOpaqueBackground() {
    backgroundColor_ = UIColor::whiteColor();
    shadowColor_ = kHairline;
    titleTextAttributes_ = {};
}

UIColor UINavigationBarAppearance::resolvedTitleColor() const {
    return titleTextAttributes_.foregroundColor.value_or(UIColor::blackColor());
}

std::shared_ptr<UIFont> UINavigationBarAppearance::resolvedTitleFont() const {
    return titleTextAttributes_.font ? titleTextAttributes_.font : UIFont::boldSystemFontOfSize(17);
}
