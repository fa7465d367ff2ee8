#include "common/EditorScreen.h"

#include "app/Globals.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/ui/views/UIViewSnapshot.h"
#include "works/WorkFile.h"

#include <iostream>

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

void EditorScreen::saveSnapshotAndPreview(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    if (auto picture = UIViewSnapshotImage(*view)) saveWorkAndPreview(*picture);
}
