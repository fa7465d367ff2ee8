#include "platform/ui/views/UIViewSnapshot.h"

#include "platform/graphics/UIGraphics.h"
#include "platform/ui/views/UIScreen.h"

Result<std::shared_ptr<UIImage>> UIViewSnapshotImage(const UIView& view) {
    UIGraphicsBeginImageContextWithOptions(view.frame().size, false, UIScreen::mainScreen()->scale());
    view.layer().renderInContext(UIGraphicsGetCurrentContext());
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    if (!image) return NSError{"The view is too small to take a picture of."};
    return image;
}
