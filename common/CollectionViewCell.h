#pragma once

#include "platform/ui/collection/UICollectionViewCell.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIImageView.h"

#include <memory>

// The one cell class of the application's collection views. Each screen's storyboard
// prototype connects the outlets it uses; the cell adds no behaviour.
class CollectionViewCell : public UICollectionViewCell {
public:
    static void registerWithStoryboard();

    std::weak_ptr<UIImageView> ivImage;
    std::weak_ptr<UIView> viewSelect;
    std::weak_ptr<UIImageView> ivSelect;
    std::weak_ptr<UIButton> btnShare;
    std::weak_ptr<UIButton> btnDelete;
};
