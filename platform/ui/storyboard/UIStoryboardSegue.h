#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/ui/storyboard/StoryboardDocument.h"

#include <memory>
#include <string>

class UIViewController;

// One performance of a storyboard segue: made by performSegueWithIdentifier with a new
// destination, shown to the source's prepareForSegue, then performed.
class UIStoryboardSegue : public NSObject {
public:
    UIStoryboardSegue(std::string identifier, std::shared_ptr<UIViewController> source,
                      std::shared_ptr<UIViewController> destination,
                      StoryboardSegueKind kind = StoryboardSegueKind::Show);

    const std::string& identifier() const { return identifier_; }
    std::shared_ptr<UIViewController> sourceViewController() const { return source_; }
    std::shared_ptr<UIViewController> destinationViewController() const { return destination_; }

    // "show": pushed on the source's navigation controller (presented when there is none);
    // "present": presented from the source.
    virtual void perform();

private:
    std::string identifier_;
    std::shared_ptr<UIViewController> source_;
    std::shared_ptr<UIViewController> destination_;
    StoryboardSegueKind kind_;
};
