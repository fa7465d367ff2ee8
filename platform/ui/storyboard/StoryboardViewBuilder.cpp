#include "platform/ui/storyboard/StoryboardViewBuilder.h"

#include "platform/graphics/UIImage.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/controls/UIBarButtonItem.h"
#include "platform/ui/controls/UIControl.h"

namespace {

UIControlEvents controlEvent(const std::string& name) {
    if (name == "touchDown") return UIControlEventTouchDown;
    if (name == "touchUpOutside") return UIControlEventTouchUpOutside;
    if (name == "valueChanged") return UIControlEventValueChanged;
    return UIControlEventTouchUpInside;
}

// The owner is held weakly: its view tree must not keep it alive.
UIControl::Action sendTo(const Id& owner, StoryboardActionMethod method) {
    std::weak_ptr<NSObject> weak = owner;
    return [weak, method = std::move(method)](Id sender) {
        if (auto target = weak.lock()) method(*target, std::move(sender));
    };
}

// The keys the file gives, in the order of the view's type. An image that cannot be loaded
// leaves the view without one.
void applyProperties(UIView& view, const StoryboardView& spec) {
    for (const StoryboardProperty& property : spec.properties)
        property.key->apply(view, property.value);
}

} // namespace

StoryboardViewBuilder::StoryboardViewBuilder(std::shared_ptr<const StoryboardDocument> document)
    : document_(std::move(document)) {}

std::shared_ptr<UIView> StoryboardViewBuilder::build(const StoryboardView& spec, const Id& owner,
                                                     const StoryboardClass& ownerClass) const {
    auto view = spec.type->make();
    fill(*view, spec, owner, ownerClass);
    return view;
}

void StoryboardViewBuilder::fill(UIView& view, const StoryboardView& spec, const Id& owner,
                                 const StoryboardClass& ownerClass) const {
    applyProperties(view, spec);
    connect(view, spec, owner, ownerClass);
    if (auto* collectionView = dynamic_cast<UICollectionView*>(&view))
        setUpCollectionView(*collectionView, spec, owner);
    for (const StoryboardView& child : spec.subviews)
        view.addSubview(build(child, owner, ownerClass));
}

void StoryboardViewBuilder::connect(UIView& view, const StoryboardView& spec, const Id& owner,
                                    const StoryboardClass& ownerClass) const {
    if (!spec.outlet.empty()) ownerClass.outlets.at(spec.outlet).connect(*owner, view.shared_from_this());
    auto* control = dynamic_cast<UIControl*>(&view);
    if (!control) return;
    for (const StoryboardAction& action : spec.actions) {
        control->addTarget(owner, sendTo(owner, ownerClass.actions.at(action.selector)), action.selector,
                           controlEvent(action.event));
    }
}

void StoryboardViewBuilder::setUpCollectionView(UICollectionView& view, const StoryboardView& spec,
                                                const Id& owner) const {
    if (spec.dataSourceIsOwner)
        view.setDataSource(std::dynamic_pointer_cast<UICollectionViewDataSource>(owner));
    if (spec.delegateIsOwner) view.setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(owner));
    for (const StoryboardPrototype& prototype : spec.prototypes) {
        // The document outlives every factory: each holds a reference to it.
        view.registerCellFactory(prototype.reuseIdentifier,
                                 [builder = *this, &prototype] { return builder.buildCell(prototype); });
    }
}

std::shared_ptr<UIBarButtonItem>
StoryboardViewBuilder::buildBarButtonItem(const StoryboardBarButtonItem& spec, const Id& owner,
                                          const StoryboardClass& ownerClass) const {
    auto item = std::make_shared<UIBarButtonItem>();
    if (spec.title) item->setTitle(*spec.title);
    if (spec.image) item->setImage(UIImage::imageNamed(*spec.image));
    if (spec.tintColor) item->setTintColor(*spec.tintColor);
    if (spec.enabled) item->setEnabled(*spec.enabled);
    if (!spec.selector.empty())
        item->setTarget(owner, sendTo(owner, ownerClass.actions.at(spec.selector)), spec.selector);
    if (!spec.outlet.empty()) ownerClass.outlets.at(spec.outlet).connect(*owner, item);
    return item;
}

std::shared_ptr<UICollectionViewCell>
StoryboardViewBuilder::buildCell(const StoryboardPrototype& prototype) const {
    const StoryboardClass& cellClass = *StoryboardRegistry::shared().find(prototype.className);
    auto cell = std::dynamic_pointer_cast<UICollectionViewCell>(cellClass.make());
    cell->setFrame(CGRectMake(0, 0, prototype.size.width, prototype.size.height));
    fill(*cell->contentView(), prototype.content, cell, cellClass);
    return cell;
}
