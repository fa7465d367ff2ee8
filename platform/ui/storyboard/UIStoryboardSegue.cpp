#include "platform/ui/storyboard/UIStoryboardSegue.h"

#include "platform/ui/controllers/UINavigationController.h"

UIStoryboardSegue::UIStoryboardSegue(std::string identifier, std::shared_ptr<UIViewController> source,
                                     std::shared_ptr<UIViewController> destination, StoryboardSegueKind kind)
    : identifier_(std::move(identifier)), source_(std::move(source)), destination_(std::move(destination)),
      kind_(kind) {}

void UIStoryboardSegue::perform() {
    auto navigation = source_->navigationController();
    if (kind_ == StoryboardSegueKind::Show && navigation) {
        navigation->pushViewController(destination_, true);
        return;
    }
    source_->presentViewController(destination_, true);
}
