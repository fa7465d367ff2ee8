#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/ui/storyboard/StoryboardViewType.h"

#include <functional>
#include <map>
#include <string>

enum class StoryboardClassKind { ViewController, CollectionViewCell };

// An outlet the storyboard may connect: the object must be of the outlet's type.
struct StoryboardOutlet {
    std::string typeName; // for messages
    std::function<bool(const NSObject& candidate)> accepts;
    std::function<void(NSObject& owner, const Id& object)> connect;
};

// An action the storyboard may wire to a control: a member function taking the sender.
using StoryboardActionMethod = std::function<void(NSObject& owner, Id sender)>;

// What the storyboard knows of one class: how to make it, its outlets and actions.
struct StoryboardClass {
    StoryboardClassKind kind = StoryboardClassKind::ViewController;
    std::function<Id()> make;
    std::map<std::string, StoryboardOutlet> outlets;
    std::map<std::string, StoryboardActionMethod> actions;
    bool isCollectionViewDataSource = false;
    bool isCollectionViewDelegate = false;
};

// Classes by the names storyboards use. Screens and cells add themselves through
// ScreenRegistration / CellRegistration (StoryboardRegistration.h), view classes through
// ViewRegistration (ViewRegistration.h); the platform's own classes and view types are
// always there.
class StoryboardRegistry {
public:
    static StoryboardRegistry& shared();

    // A name registered twice is a programming error: printed, then abort.
    void add(const std::string& name, StoryboardClass registeredClass);
    // Null for an unknown name.
    const StoryboardClass* find(const std::string& name) const;

    // A type name or C++ class registered twice, or a base class not registered yet, is a
    // programming error: printed, then abort.
    void addViewType(StoryboardViewType type);
    // Null for an unknown name.
    std::shared_ptr<const StoryboardViewType> findViewType(const std::string& name) const;

private:
    StoryboardRegistry();

    std::map<std::string, StoryboardClass> classes_;
    std::map<std::string, std::shared_ptr<const StoryboardViewType>> viewTypes_;
    std::map<std::type_index, std::shared_ptr<const StoryboardViewType>> viewTypesByClass_;
};
