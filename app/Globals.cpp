#include "app/Globals.h"

NSUserDefaults& userDefaults() {
    return NSUserDefaults::standardUserDefaults();
}

const UIColor& themeColor() {
    static const UIColor color = UIColor::blackColor();
    return color;
}

const UIColor& navigationBarColor() {
    static const UIColor color = UIColor::colorWithRed(248.0 / 255.0, 249.0 / 255.0, 252.0 / 255.0, 1.0);
    return color;
}

const std::shared_ptr<UIImage>& placeholderImage() {
    static const std::shared_ptr<UIImage> image = UIImage::imageNamed("placeholder");
    return image;
}
