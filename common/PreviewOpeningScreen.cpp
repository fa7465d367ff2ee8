#include "common/PreviewOpeningScreen.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/storyboard/UIStoryboardSegue.h"
#include "works/PreviewScreen.h"

void PreviewOpeningScreen::navigateOn() {
    if (!isBackPress) return performSegueWithIdentifier("segue_preview", nullptr);
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void PreviewOpeningScreen::btnBack(Id) {
    isBackPress = true;
    navigateOn();
}

void PreviewOpeningScreen::prepareForSegue(const std::shared_ptr<UIStoryboardSegue>& segue, Id) {
    if (segue->identifier() != "segue_preview") return;
    auto preview = std::dynamic_pointer_cast<PreviewScreen>(segue->destinationViewController());
    if (preview) preview->previeImage = previeImage;
}
