#include "common/CollectionViewCell.h"

#include "platform/ui/storyboard/StoryboardRegistry.h"

#include <gtest/gtest.h>

TEST(CollectionViewCellTest, StoryboardKnowsTheCellAndItsFiveOutlets) {
    CollectionViewCell::registerWithStoryboard();
    CollectionViewCell::registerWithStoryboard(); // a second call must not register twice
    const StoryboardClass* registered = StoryboardRegistry::shared().find("CollectionViewCell");
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->kind, StoryboardClassKind::CollectionViewCell);
    std::vector<std::string> outlets;
    for (const auto& [name, outlet] : registered->outlets)
        outlets.push_back(name);
    EXPECT_EQ(outlets,
              (std::vector<std::string>{"btnDelete", "btnShare", "ivImage", "ivSelect", "viewSelect"}));

    auto cell = std::dynamic_pointer_cast<CollectionViewCell>(registered->make());
    ASSERT_TRUE(cell);
    auto image = std::make_shared<UIImageView>();
    registered->outlets.at("ivImage").connect(*cell, image);
    EXPECT_EQ(cell->ivImage.lock(), image);
    EXPECT_FALSE(registered->outlets.at("ivSelect").accepts(UIView()));
    image.reset();
    EXPECT_FALSE(cell->ivImage.lock()) << "outlets are weak";
}
