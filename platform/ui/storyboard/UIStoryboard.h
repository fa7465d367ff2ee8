#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/foundation/Result.h"
#include "platform/ui/storyboard/StoryboardDocument.h"

#include <memory>
#include <string>
#include <string_view>

class UIView;
class UIViewController;

// A loaded and checked storyboard (format: StoryboardLoader.h) that makes controllers for
// its scenes. Every controller keeps its storyboard.
class UIStoryboard : public NSObject {
public:
    // An error is one line naming the file and the place.
    static Result<std::shared_ptr<UIStoryboard>> loadText(std::string_view text, const std::string& fileName);
    static Result<std::shared_ptr<UIStoryboard>> loadFile(const std::string& path);
    // The bundle's "<name>.storyboard.json". One that is missing or broken cannot run the
    // app: its message is printed to stderr and the process exits with status 1.
    static std::shared_ptr<UIStoryboard> storyboardWithName(const std::string& name);

    explicit UIStoryboard(std::shared_ptr<const StoryboardDocument> document);

    // The initial scene, in a new navigation controller unless the file says otherwise;
    // null when the file names no initial scene.
    std::shared_ptr<UIViewController> instantiateInitialViewController();
    // A new controller for the scene. An unknown identifier is a programming error:
    // printed, then abort.
    std::shared_ptr<UIViewController> instantiateViewControllerWithIdentifier(const std::string& identifier);

    // For UIViewController::loadView: the scene's view tree wired to its controller.
    std::shared_ptr<UIView> instantiateSceneView(const StoryboardScene& scene, UIViewController& owner) const;

    const StoryboardDocument& document() const { return *document_; }

private:
    std::shared_ptr<const StoryboardDocument> document_;
};
