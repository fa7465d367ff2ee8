#include "platform/photos/RecentImageCache.h"

#include "platform/foundation/AppContainer.h"
#include "platform/graphics/UIImage.h"
#include "platform/photos/AssetImageLoader.h"
#include "platform/photos/PHImageManager.h"
#include "tests/platform/foundation/TempFolder.h"
#include "tests/platform/photos/ImageRequests.h"
#include "tests/support/TestData.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace fs = std::filesystem;

namespace {

// A side x side XRGB picture: 4 side² bytes of bitmap.
std::shared_ptr<UIImage> smallPicture(size_t side) {
    auto pixels = std::make_shared<std::vector<uint8_t>>(side * side * 4, 0x80);
    return UIImage::imageWithCGImage(std::make_shared<const CGImage>(
        CGImage::Format{side, side, side * 4, CGPixelLayout::XRGB}, std::move(pixels), true));
}

RecentImageCache::Key keyOf(const std::string& path) {
    return {path, 1, 1, 300, 300, ImageFitMode::AspectFit};
}

} // namespace

// Room for four pictures and their bookkeeping: the fifth pushes out the least recently used, and
// a picture too big for its share is not kept at all.
TEST(RecentImageCacheTest, KeepsTheMostRecentlyUsedWithinItsBudget) {
    const size_t cost = 400 + 256;
    RecentImageCache cache(4 * cost);
    std::map<std::string, std::shared_ptr<UIImage>> pictures;
    for (const char* name : {"a", "b", "c", "d", "e"})
        pictures[name] = smallPicture(10);
    for (const char* name : {"a", "b", "c", "d"})
        cache.insert(keyOf(name), pictures[name]);
    EXPECT_EQ(cache.find(keyOf("a")), pictures["a"]); // a is now the most recent
    cache.insert(keyOf("e"), pictures["e"]);
    EXPECT_EQ(cache.find(keyOf("b")), std::nullopt);
    for (const char* name : {"a", "c", "d", "e"})
        EXPECT_EQ(cache.find(keyOf(name)), pictures[name]) << name;
    EXPECT_EQ(cache.bytes(), 4 * cost);

    cache.insert(keyOf("big"), smallPicture(20));
    EXPECT_EQ(cache.find(keyOf("big")), std::nullopt);
    EXPECT_EQ(cache.find(keyOf("a")), pictures["a"]) << "nothing pushed out for it";

    cache.insert(keyOf("broken"), nullptr); // a file that gave nothing is remembered too
    ASSERT_TRUE(cache.find(keyOf("broken")));
    EXPECT_EQ(*cache.find(keyOf("broken")), nullptr);

    cache.removeAll();
    EXPECT_EQ(cache.find(keyOf("a")), std::nullopt);
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST(RecentImageCacheTest, KeysFollowTheFileVersionAndTheRequest) {
    TempFolder temp;
    temp.write("a.jpg", "1234");
    const auto key = RecentImageCache::keyFor(temp.path("a.jpg"), {300, 300}, ImageFitMode::AspectFit);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->fileSize, 4);
    EXPECT_NE(key, RecentImageCache::keyFor(temp.path("a.jpg"), {75, 75}, ImageFitMode::AspectFit));
    EXPECT_NE(key, RecentImageCache::keyFor(temp.path("a.jpg"), {300, 300}, ImageFitMode::AspectFill));
    fs::last_write_time(temp.path("a.jpg"),
                        fs::last_write_time(temp.path("a.jpg")) + std::chrono::nanoseconds(1));
    EXPECT_NE(key, RecentImageCache::keyFor(temp.path("a.jpg"), {300, 300}, ImageFitMode::AspectFit));
    EXPECT_FALSE(RecentImageCache::keyFor(temp.path("gone.jpg"), {300, 300}, ImageFitMode::AspectFit));
}

// The image manager answers a repeated sized request from memory, and a rewritten file afresh.
TEST(RecentImageCacheTest, RepeatedRequestsShareOnePictureUntilTheFileChanges) {
    TempFolder temp;
    const auto container = std::make_shared<AppContainer>(AppContainer::Folders{.cache = temp.path("cache")});
    AppContainer::makeCurrent(container);
    const std::string path = temp.path("photo.jpg");
    fs::copy_file(test_data::path("exif-orientation/Landscape_1.jpg"), path);
    const auto first = requestNow(assetAt(path), {300, 300});
    ASSERT_TRUE(first);
    EXPECT_EQ(requestNow(assetAt(path), {300, 300}), first);

    fs::copy_file(test_data::path("exif-orientation/Portrait_1.jpg"), path,
                  fs::copy_options::overwrite_existing);
    // A second later, as far as the thumbnail cache on disk (which counts whole seconds) can tell.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
    const auto rewritten = requestNow(assetAt(path), {300, 300});
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->size(), CGSizeMake(200, 300));
    AssetImageLoader::waitForThumbnailWrites();
    PHImageManager::defaultManager().forgetRecentImages();
}
