#pragma once

#include <functional>
#include <memory>
#include <string>

class UIView;
class UIViewController;
struct StoryboardView;

// Searches of a view tree for the test driver. Only views a user could see count: hidden or
// fully transparent views and their subviews are skipped.
class ViewFinder {
public:
    // Depth first, front-most subviews first, so an overlay wins over what lies beneath.
    static std::shared_ptr<UIView> find(const std::shared_ptr<UIView>& root,
                                        const std::function<bool(const UIView&)>& matches);
    static bool isVisible(const UIView& view);

    // The view that the storyboard scene connected to an outlet of the controller, found by
    // its place in the scene's view tree.
    static std::shared_ptr<UIView> outlet(UIViewController& controller, const std::string& name);

    // The title of a button or the text of a label; empty for other views.
    static std::string textOf(const UIView& view);
};
