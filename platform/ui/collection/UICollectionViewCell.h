#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <string>

// One item's view in a collection view. Content goes into contentView; cells are reused
// for other items once they scroll away.
class UICollectionViewCell : public UIView {
public:
    explicit UICollectionViewCell(const CGRect& frame = CGRectZero);

    // Joins the cell on first use: views can only take subviews once a shared_ptr owns them.
    std::shared_ptr<UIView> contentView();
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }

    // Before a cell from the reuse pool is handed out again.
    virtual void prepareForReuse() {}

private:
    std::shared_ptr<UIView> contentView_;
    std::string reuseIdentifier_;
};
