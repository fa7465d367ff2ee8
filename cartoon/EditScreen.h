#pragma once

#include "cartoon/CartoonGanModel.h"
#include "cartoon/CartoonGanModelDelegate.h"
#include "common/EditorScreen.h"
#include "platform/graphics/UIImage.h"
#include "platform/ui/views/UIImageView.h"

#include <memory>

// The cartoon editor: shows one photo, turns it into a cartoon, mirrors it or makes it black
// and white (each step works on the result of the one before), then stores the result as a
// work and opens it on the preview.
class EditScreen : public EditorScreen, public CartoonGanModelDelegate {
public:
    static void registerWithStoryboard();

    // The picture under edit: set by the sender before the view loads, replaced by every step.
    std::shared_ptr<UIImage> selectedImage = UIImage::make();
    // This screen's own runner; it holds the screen only weakly.
    const std::shared_ptr<CartoonGanModel> model = CartoonGanModel::make();
    std::weak_ptr<UIImageView> ivImage;

    void viewDidLoad() override;
    // Lets the picture go, then leaves as every editor does.
    void btnBack(Id sender);
    void btnDone(Id sender);
    void btnCartoon(Id sender);
    void btnMirror(Id sender);
    void btnBlackWhite(Id sender);

    void modelDidFinishLoading() override;
    void modelDidFailProcessing() override;
    void modelDidFinishProcessing(std::shared_ptr<UIImage> image) override;

    // The picture as displayed, mirrored left to right: same size and scale, orientation up.
    static std::shared_ptr<UIImage> mirrorImage(const std::shared_ptr<UIImage>& image);
    // The picture as displayed in 8-bit gray, one pixel per point: scale 1, orientation up.
    static std::shared_ptr<UIImage> blackAndWhiteImage(const std::shared_ptr<UIImage>& image);

private:
    void saveWorkImage();
    void showSelectedImage();
};
