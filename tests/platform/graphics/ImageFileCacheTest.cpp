/*
 * Checks ImageFileCache, an in-memory table keyed by file version whose entries hold decoded facts
 * or none, plus an optional thumbnail. Only the exact version remembered is found, and looking up
 * a newer version lets the older one go. When the thumbnail-byte budget is exceeded the least
 * recently used lose their thumbnails, and when the file count is exceeded they lose their
 * entries.
 */
#include "platform/graphics/ImageFileCache.h"

#include "tests/support/Bitmaps.h"

#include <gtest/gtest.h>

namespace {

// Only the path and mtime vary between versions here; the other fields stay fixed.
ImageFileVersion version(const std::string& path, int64_t mtime = 1) {
    return {path, 1, 2, 100, mtime};
}

ImageFileCache::Record picture(CGImageRef thumbnail = bitmaps::numbered(8, 8)) {
    return {ImageFileFacts{80, 80, UIImageOrientation::Up}, std::move(thumbnail)};
}

// An 8 x 8 thumbnail at four bytes a pixel: 256 bytes.
constexpr size_t kThumbnailBytes = 8 * 8 * 4;

} // namespace

TEST(ImageFileCacheTest, KnowsOnlyTheVersionItWasToldOf) {
    ImageFileCache cache;
    cache.remember(version("/a.jpg"), picture());
    cache.remember(version("/b.jpg"), {std::nullopt, nullptr});
    ASSERT_TRUE(cache.find(version("/a.jpg")));
    EXPECT_EQ(cache.find(version("/a.jpg"))->facts->width, 80u);
    ASSERT_TRUE(cache.find(version("/b.jpg")));
    EXPECT_FALSE(cache.find(version("/b.jpg"))->facts) << "a file that does not decode is remembered too";

    // Asking for mtime 2 finds nothing and lets the mtime 1 entry go. Only /b.jpg remains, which
    // has no thumbnail, hence 0 bytes.
    EXPECT_FALSE(cache.find(version("/a.jpg", 2))) << "a newer version";
    EXPECT_FALSE(cache.find(version("/a.jpg"))) << "the older one was let go";
    EXPECT_EQ(cache.fileCount(), 1u);
    EXPECT_EQ(cache.thumbnailBytes(), 0u);
}

TEST(ImageFileCacheTest, AVerdictWithoutThumbnailKeepsTheOneKnown) {
    ImageFileCache cache;
    const CGImageRef thumbnail = bitmaps::numbered(8, 8);
    cache.remember(version("/a.jpg"), picture(thumbnail));
    cache.remember(version("/a.jpg"), picture(nullptr));
    EXPECT_EQ(cache.find(version("/a.jpg"))->thumbnail, thumbnail);
}

TEST(ImageFileCacheTest, StaysWithinItsLimitsLettingTheLeastRecentlyUsedGo) {
    ImageFileCache cache({.files = 3, .thumbnailBytes = 2 * kThumbnailBytes});
    for (const char* path : {"/1", "/2", "/3"})
        cache.remember(version(path), picture());
    // Thumbnails over the budget: the oldest lose theirs and keep their verdict.
    EXPECT_EQ(cache.thumbnailBytes(), 2 * kThumbnailBytes);
    ASSERT_TRUE(cache.find(version("/1")));
    EXPECT_FALSE(cache.find(version("/1"))->thumbnail);
    EXPECT_TRUE(cache.find(version("/2"))->thumbnail);

    cache.find(version("/1")); // used last: "/3" is now the least recently used
    cache.remember(version("/4"), picture());
    EXPECT_EQ(cache.fileCount(), 3u);
    // A fourth file over the three-file limit evicts /3, last touched when it was remembered.
    EXPECT_FALSE(cache.find(version("/3")));
    EXPECT_TRUE(cache.find(version("/1")));
    EXPECT_LE(cache.thumbnailBytes(), 2 * kThumbnailBytes);
}
