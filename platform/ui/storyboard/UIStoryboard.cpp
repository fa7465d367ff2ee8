#include "platform/ui/storyboard/UIStoryboard.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/storyboard/StoryboardLoader.h"
#include "platform/ui/storyboard/StoryboardViewBuilder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

Result<std::shared_ptr<UIStoryboard>> wrap(Result<std::shared_ptr<const StoryboardDocument>> loaded) {
    if (!loaded) return loaded.error();
    return std::make_shared<UIStoryboard>(std::move(loaded).value());
}

const StoryboardClass& registeredClass(const StoryboardScene& scene) {
    // The loader has checked that every scene's class is registered.
    return *StoryboardRegistry::shared().find(scene.className);
}

} // namespace

Result<std::shared_ptr<UIStoryboard>> UIStoryboard::loadText(std::string_view text,
                                                             const std::string& fileName) {
    return wrap(StoryboardLoader::loadText(text, fileName));
}

Result<std::shared_ptr<UIStoryboard>> UIStoryboard::loadFile(const std::string& path) {
    return wrap(StoryboardLoader::loadFile(path));
}

std::shared_ptr<UIStoryboard> UIStoryboard::storyboardWithName(const std::string& name) {
    auto path = Bundle::mainBundle().pathForResource(name, "storyboard.json");
    auto loaded =
        path ? loadFile(*path) : NSError{name + ".storyboard.json: not found in the bundle", ENOENT};
    if (!loaded) {
        std::fprintf(stderr, "Storyboard error: %s\n", loaded.error().localizedDescription.c_str());
        std::exit(EXIT_FAILURE);
    }
    return std::move(loaded).value();
}

UIStoryboard::UIStoryboard(std::shared_ptr<const StoryboardDocument> document)
    : document_(std::move(document)) {}

std::shared_ptr<UIViewController> UIStoryboard::instantiateInitialViewController() {
    const auto& initial = document_->initialViewController;
    if (!initial) return nullptr;
    auto root = instantiateViewControllerWithIdentifier(initial->root);
    if (!initial->inNavigationController) return root;
    return UINavigationController::make(root);
}

std::shared_ptr<UIViewController>
UIStoryboard::instantiateViewControllerWithIdentifier(const std::string& identifier) {
    const StoryboardScene* scene = document_->sceneNamed(identifier);
    if (!scene) {
        std::fprintf(stderr, "Storyboard: %s has no scene '%s'\n", document_->fileName.c_str(),
                     identifier.c_str());
        std::abort();
    }
    const StoryboardClass& sceneClass = registeredClass(*scene);
    auto controller = std::dynamic_pointer_cast<UIViewController>(sceneClass.make());
    controller->awakeFromStoryboard(sharedFrom(this), *scene);
    if (scene->title) controller->setTitle(*scene->title);

    StoryboardViewBuilder builder(document_);
    auto item = controller->navigationItem();
    const StoryboardNavigationItem& spec = scene->navigationItem;
    if (spec.title) item->setTitle(*spec.title);
    if (spec.leftBarButtonItem)
        item->setLeftBarButtonItem(
            builder.buildBarButtonItem(*spec.leftBarButtonItem, controller, sceneClass));
    if (spec.rightBarButtonItem)
        item->setRightBarButtonItem(
            builder.buildBarButtonItem(*spec.rightBarButtonItem, controller, sceneClass));
    return controller;
}

std::shared_ptr<UIView> UIStoryboard::instantiateSceneView(const StoryboardScene& scene,
                                                           UIViewController& owner) const {
    StoryboardViewBuilder builder(document_);
    return builder.build(scene.view, owner.shared_from_this(), registeredClass(scene));
}
