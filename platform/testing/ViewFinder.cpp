#include "platform/testing/ViewFinder.h"

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/storyboard/StoryboardDocument.h"
#include "platform/ui/views/UILabel.h"

#include <optional>
#include <vector>

namespace {

bool drawsItself(const UIView& view) {
    return !view.isHidden() && view.alpha() > 0.01;
}

std::optional<std::vector<size_t>> placeOfOutlet(const StoryboardView& view, const std::string& name) {
    if (view.outlet == name) return std::vector<size_t>{};
    for (size_t i = 0; i < view.subviews.size(); ++i) {
        if (auto inner = placeOfOutlet(view.subviews[i], name)) {
            inner->insert(inner->begin(), i);
            return inner;
        }
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<UIView> ViewFinder::find(const std::shared_ptr<UIView>& root,
                                         const std::function<bool(const UIView&)>& matches) {
    if (!root || !drawsItself(*root)) return nullptr;
    const auto& subviews = root->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        if (auto found = find(*it, matches)) return found;
    return matches(*root) ? root : nullptr;
}

bool ViewFinder::isVisible(const UIView& view) {
    for (auto current = view.superview(); current; current = current->superview())
        if (!drawsItself(*current)) return false;
    return drawsItself(view);
}

std::shared_ptr<UIView> ViewFinder::outlet(UIViewController& controller, const std::string& name) {
    const StoryboardScene* scene = controller.storyboardScene();
    if (!scene) return nullptr;
    auto place = placeOfOutlet(scene->view, name);
    if (!place) return nullptr;
    // Views that code adds later go after the storyboard's, so the storyboard's indices hold.
    std::shared_ptr<UIView> view = controller.view();
    for (size_t index : *place) {
        if (!view || index >= view->subviews().size()) return nullptr;
        view = view->subviews()[index];
    }
    return view;
}

std::string ViewFinder::textOf(const UIView& view) {
    if (auto button = dynamic_cast<const UIButton*>(&view))
        return button->titleForState(UIControlStateNormal).value_or("");
    if (auto label = dynamic_cast<const UILabel*>(&view)) return label->text();
    return {};
}
