#include "common/EditorScreen.h"

#include "app/Globals.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/storyboard/UIStoryboardSegue.h"
#include "works/PreviewScreen.h"
#include "works/WorkFile.h"

#include <iostream>

void EditorScreen::prepareForSegue(const std::shared_ptr<UIStoryboardSegue>& segue, Id) {
    if (segue->identifier() != "segue_preview") return;
    auto preview = std::dynamic_pointer_cast<PreviewScreen>(segue->destinationViewController());
    if (preview) preview->previeImage = previeImage;
}

void EditorScreen::navigateOn() {
    if (!isBackPress) return performSegueWithIdentifier("segue_preview", nullptr);
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void EditorScreen::saveWorkAndPreview(const std::shared_ptr<UIImage>& picture) {
    const WorkFileResult result = writeWorkFile(picture);
    switch (result.outcome) {
    case WorkFileResult::Outcome::NoData:
        return;
    case WorkFileResult::Outcome::WriteFailed:
        std::cout << result.error.localizedDescription << std::endl;
        return ProgressHUD::showError(kSaveFailureText);
    case WorkFileResult::Outcome::Written:
        isFromHistory = false;
        previeImage = picture;
        isBackPress = false;
        return navigateOn();
    }
}
