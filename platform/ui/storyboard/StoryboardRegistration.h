#pragma once

#include "platform/ui/collection/UICollectionViewCell.h"
#include "platform/ui/collection/UICollectionViewDataSource.h"
#include "platform/ui/collection/UICollectionViewDelegate.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/storyboard/StoryboardRegistry.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

// Registering a screen or a cell class with the storyboard, one small table each:
//
//   static const ScreenRegistration<EditScreen> registration{
//       "EditScreen",
//       {{"ivImage", &EditScreen::ivImage}},          // outlets: std::weak_ptr<View> members
//       {{"btnCartoon:", &EditScreen::btnCartoon}}};  // actions: void (EditScreen::*)(Id sender)
//
//   static const CellRegistration<CollectionViewCell> cellRegistration{
//       "CollectionViewCell", {{"ivImage", &CollectionViewCell::ivImage}, ...}};
//
// The class needs a public default constructor; outlets and actions must be public.
// Storyboard outlets, selectors and connections are checked against these tables when the
// storyboard loads. View classes register with ViewRegistration (ViewRegistration.h).

std::string storyboardTypeName(std::type_index type);

template <class Owner> class StoryboardOutletEntry {
public:
    template <class Object>
    StoryboardOutletEntry(std::string name, std::weak_ptr<Object> Owner::*member) : name_(std::move(name)) {
        outlet_.typeName = storyboardTypeName(typeid(Object));
        outlet_.accepts = [](const NSObject& candidate) {
            return dynamic_cast<const Object*>(&candidate) != nullptr;
        };
        outlet_.connect = [member](NSObject& owner, const Id& object) {
            dynamic_cast<Owner&>(owner).*member = std::dynamic_pointer_cast<Object>(object);
        };
    }

    const std::string& name() const { return name_; }
    const StoryboardOutlet& outlet() const { return outlet_; }

private:
    std::string name_;
    StoryboardOutlet outlet_;
};

template <class Owner> class StoryboardActionEntry {
public:
    StoryboardActionEntry(std::string selector, void (Owner::*method)(Id sender))
        : selector_(std::move(selector)), method_([method](NSObject& owner, Id sender) {
              (dynamic_cast<Owner&>(owner).*method)(std::move(sender));
          }) {}

    const std::string& selector() const { return selector_; }
    const StoryboardActionMethod& method() const { return method_; }

private:
    std::string selector_;
    StoryboardActionMethod method_;
};

template <class Owner>
StoryboardClass makeStoryboardClass(StoryboardClassKind kind,
                                    std::initializer_list<StoryboardOutletEntry<Owner>> outlets,
                                    std::initializer_list<StoryboardActionEntry<Owner>> actions) {
    StoryboardClass registered;
    registered.kind = kind;
    registered.make = [] { return std::make_shared<Owner>(); };
    for (const auto& entry : outlets)
        registered.outlets.emplace(entry.name(), entry.outlet());
    for (const auto& entry : actions)
        registered.actions.emplace(entry.selector(), entry.method());
    registered.isCollectionViewDataSource = std::is_base_of_v<UICollectionViewDataSource, Owner>;
    registered.isCollectionViewDelegate = std::is_base_of_v<UICollectionViewDelegate, Owner>;
    return registered;
}

template <class Screen> class ScreenRegistration {
    static_assert(std::is_base_of_v<UIViewController, Screen>, "a screen is a UIViewController");

public:
    ScreenRegistration(const std::string& className,
                       std::initializer_list<StoryboardOutletEntry<Screen>> outlets = {},
                       std::initializer_list<StoryboardActionEntry<Screen>> actions = {}) {
        StoryboardRegistry::shared().add(
            className, makeStoryboardClass<Screen>(StoryboardClassKind::ViewController, outlets, actions));
    }
};

template <class Cell> class CellRegistration {
    static_assert(std::is_base_of_v<UICollectionViewCell, Cell>, "a cell is a UICollectionViewCell");

public:
    CellRegistration(const std::string& className,
                     std::initializer_list<StoryboardOutletEntry<Cell>> outlets = {},
                     std::initializer_list<StoryboardActionEntry<Cell>> actions = {}) {
        StoryboardRegistry::shared().add(
            className, makeStoryboardClass<Cell>(StoryboardClassKind::CollectionViewCell, outlets, actions));
    }
};
