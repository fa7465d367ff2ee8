#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/ui/storyboard/StoryboardDocument.h"
#include "platform/ui/storyboard/StoryboardRegistry.h"

#include <memory>
#include <string>

class UIBarButtonItem;
class UICollectionView;
class UICollectionViewCell;
class UIView;

// Makes views from a checked storyboard document and connects them to their owner (the
// scene's controller, or a prototype's cell): outlets, actions, collection-view data
// source and delegate. Cell factories keep the document alive.
class StoryboardViewBuilder {
public:
    explicit StoryboardViewBuilder(std::shared_ptr<const StoryboardDocument> document);

    // The view tree of spec, wired to owner, whose registered class is ownerClass.
    std::shared_ptr<UIView> build(const StoryboardView& spec, const Id& owner,
                                  const StoryboardClass& ownerClass) const;
    std::shared_ptr<UIBarButtonItem> buildBarButtonItem(const StoryboardBarButtonItem& spec, const Id& owner,
                                                        const StoryboardClass& ownerClass) const;
    // A new cell of the prototype's class with its content built and its outlets connected.
    std::shared_ptr<UICollectionViewCell> buildCell(const StoryboardPrototype& prototype) const;

private:
    // Gives a made view (or a cell's content view) the keys, connections and subviews of spec.
    void fill(UIView& view, const StoryboardView& spec, const Id& owner,
              const StoryboardClass& ownerClass) const;
    void connect(UIView& view, const StoryboardView& spec, const Id& owner,
                 const StoryboardClass& ownerClass) const;
    void setUpCollectionView(UICollectionView& view, const StoryboardView& spec, const Id& owner) const;

    std::shared_ptr<const StoryboardDocument> document_;
};
