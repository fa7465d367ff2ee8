#pragma once

#include "platform/foundation/NSError.h"
#include "platform/graphics/UIImage.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIImageView.h"

#include <memory>
#include <optional>
#include <string>

// Shows a finished or reopened work and offers back, share, save to the photo library and home.
class PreviewScreen : public UIViewController {
public:
    static void registerWithStoryboard();

    // Set by the sender before the view loads.
    std::shared_ptr<UIImage> previeImage = UIImage::make();
    std::weak_ptr<UIImageView> ivImage;

    void viewDidLoad() override;
    void btnBack(Id sender);
    void btnbShare(Id sender);
    void btnSave(Id sender);
    void btnHome(Id sender);

private:
    void saveWhenAuthorized(std::shared_ptr<UIImage> image);
    void writeToPhotoLibrary(std::shared_ptr<UIImage> image);
    void showSaveResult(const std::optional<NSError>& error);
    void showMessage(const std::string& title, const std::string& message);
    void disableLeftBarButton();
};
