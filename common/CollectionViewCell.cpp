#include "common/CollectionViewCell.h"

#include "platform/ui/storyboard/StoryboardRegistration.h"

void CollectionViewCell::registerWithStoryboard() {
    static const CellRegistration<CollectionViewCell> registration{
        "CollectionViewCell",
        {{"ivImage", &CollectionViewCell::ivImage},
         {"viewSelect", &CollectionViewCell::viewSelect},
         {"ivSelect", &CollectionViewCell::ivSelect},
         {"btnShare", &CollectionViewCell::btnShare},
         {"btnDelete", &CollectionViewCell::btnDelete}}};
}
