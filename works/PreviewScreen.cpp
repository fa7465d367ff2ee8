#include "works/PreviewScreen.h"

#include "app/Globals.h"
#include "app/HomeScreen.h"
#include "common/PermissionAlert.h"
#include "common/ShareSheet.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "platform/photos/UIImageWriteToSavedPhotosAlbum.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIBarButtonItem.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"
#include "works/WorkFile.h"

#include <algorithm>
#include <iostream>

void PreviewScreen::registerWithStoryboard() {
    static const ScreenRegistration<PreviewScreen> registration{"PreviewScreen",
                                                                {{"ivImage", &PreviewScreen::ivImage}},
                                                                {{"btnBack:", &PreviewScreen::btnBack},
                                                                 {"btnbShare:", &PreviewScreen::btnbShare},
                                                                 {"btnSave:", &PreviewScreen::btnSave},
                                                                 {"btnHome:", &PreviewScreen::btnHome}}};
}

void PreviewScreen::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (!isFromHistory) disableLeftBarButton();
    if (auto imageView = ivImage.lock()) imageView->setImage(previeImage);
}

void PreviewScreen::disableLeftBarButton() {
    if (auto item = navigationItem()->leftBarButtonItem()) {
        item->setEnabled(false);
        item->setTintColor(UIColor::clearColor());
    }
}

void PreviewScreen::btnBack(Id) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void PreviewScreen::btnbShare(Id) {
    presentShareSheet(*this, {previeImage});
}

void PreviewScreen::btnSave(Id) {
    auto imageView = ivImage.lock();
    auto image = imageView ? imageView->image() : nullptr;
    if (!image) return;
    if (PHPhotoLibrary::authorizationStatus() != PHAuthorizationStatus::NotDetermined)
        return saveWhenAuthorized(image);
    PHPhotoLibrary::requestAuthorization([screen = sharedFrom(this), image](PHAuthorizationStatus) {
        DispatchQueue::main()->async([screen, image] { screen->saveWhenAuthorized(image); });
    });
}

void PreviewScreen::saveWhenAuthorized(std::shared_ptr<UIImage> image) {
    if (PHPhotoLibrary::authorizationStatus() == PHAuthorizationStatus::Authorized)
        return writeToPhotoLibrary(std::move(image));
    PermissionAlert::present(*this, kCannotSavePhotoTitle, kNoPhotoSaveAccessMessage);
}

void PreviewScreen::writeToPhotoLibrary(std::shared_ptr<UIImage> image) {
    std::weak_ptr<PreviewScreen> weak = sharedFrom(this);
    UIImageWriteToSavedPhotosAlbum(
        std::move(image), shared_from_this(),
        [weak](std::shared_ptr<UIImage>, std::optional<NSError> error, void*) {
            if (auto screen = weak.lock()) screen->showSaveResult(error);
        },
        nullptr);
}

void PreviewScreen::showSaveResult(const std::optional<NSError>& error) {
    if (error) {
        std::cout << error->localizedDescription << std::endl;
        return showMessage(kCannotSavePhotoTitle, kSaveFailureText);
    }
    showMessage("Success", "Image successfully saved to photo library.");
}

void PreviewScreen::showMessage(const std::string& title, const std::string& message) {
    auto alert = UIAlertController::alertControllerWithTitle(title, message, UIAlertControllerStyle::Alert);
    alert->addAction(UIAlertAction::actionWithTitle("OK", UIAlertActionStyle::Default));
    presentViewController(alert, true);
}

void PreviewScreen::btnHome(Id) {
    auto navigation = navigationController();
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    auto home =
        std::find_if(stack.begin(), stack.end(), [](const std::shared_ptr<UIViewController>& controller) {
            return std::dynamic_pointer_cast<HomeScreen>(controller) != nullptr;
        });
    if (home == stack.end()) return;
    const std::shared_ptr<UIViewController> target = *home;
    navigation->popToViewController(target, true);
}
