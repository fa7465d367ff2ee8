#pragma once

#include "common/PreviewOpeningScreen.h"
#include "platform/graphics/UIImage.h"
#include "platform/ui/views/UIView.h"

#include <memory>

// What every editor shares beside the way to the preview: the save that stores a finished
// picture as a work and opens it there. An editor obtains its picture its own way, then calls
// saveWorkAndPreview; the composition tools save a snapshot of one of their views.
class EditorScreen : public PreviewOpeningScreen {
protected:
    // Writes the picture as a new work, then opens it on the preview: isFromHistory false,
    // previeImage, isBackPress false, navigateOn. A picture the encoder gives no data for ends
    // the save silently; a failed write prints the error as one line and shows the failure text
    // on the progress overlay. Neither failure changes anything else.
    void saveWorkAndPreview(const std::shared_ptr<UIImage>& picture);
    // Saves the view's snapshot, at the screen's scale, as saveWorkAndPreview does. No view or no
    // snapshot: nothing happens.
    void saveSnapshotAndPreview(const std::shared_ptr<UIView>& view);
};
