/*
 * Tests the image-drawing layer: a per-thread stack of bitmap contexts begun and ended in pairs,
 * images taken from the current context with point size and scale, top-left user space in points,
 * what a point reflection plus the y-up bitmap draw produces, UIImage size under each orientation,
 * and images looked up by name in the bundle folder. The named-image tests point the main bundle
 * at a temporary folder and set the path back to empty afterwards. A named image that a caller
 * still holds is handed out again as the same object. Once it is released, the next lookup reads
 * the file again.
 */
#include "platform/graphics/UIGraphics.h"

#include "platform/foundation/Bundle.h"
#include "tests/support/Bitmaps.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using bitmaps::Rgb;

namespace {

TEST(UIGraphics, ContextsStackPerThread) {
    EXPECT_FALSE(UIGraphicsGetCurrentContext());
    // Scale 1 makes the outer context 10 x 5 pixels.
    UIGraphicsBeginImageContextWithOptions(CGSizeMake(10, 5), false, 1);
    const CGContextRef outer = UIGraphicsGetCurrentContext();
    ASSERT_TRUE(outer);
    UIGraphicsBeginImageContextWithOptions(CGSizeMake(3, 2), false, 0);
    const CGContextRef inner = UIGraphicsGetCurrentContext();
    ASSERT_TRUE(inner);
    EXPECT_NE(inner, outer);
    EXPECT_EQ(CGBitmapContextGetWidth(inner), 6u); // scale 0: the screen's 2
    // A new thread starts with an empty stack, even while this thread has two contexts open.
    std::thread([] { EXPECT_FALSE(UIGraphicsGetCurrentContext()); }).join();

    // The image reports its size in points (3 x 2) and the scale of 2 it was drawn at, not its 6 x
    // 4 pixels.
    const auto image = UIGraphicsGetImageFromCurrentImageContext();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), CGSizeMake(3, 2));
    EXPECT_EQ(image->scale(), 2);
    EXPECT_EQ(image->imageOrientation(), UIImageOrientation::Up);
    UIGraphicsEndImageContext();
    EXPECT_EQ(UIGraphicsGetCurrentContext(), outer);

    // Zero width makes no context, yet the begin still needs its own end. The end below must pop
    // that empty entry and leave outer current.
    UIGraphicsBeginImageContextWithOptions(CGSizeMake(0, 4), false, 1); // no pixels: no context
    EXPECT_FALSE(UIGraphicsGetCurrentContext());
    EXPECT_FALSE(UIGraphicsGetImageFromCurrentImageContext());
    UIGraphicsEndImageContext();
    EXPECT_EQ(UIGraphicsGetCurrentContext(), outer);
    UIGraphicsEndImageContext();
    EXPECT_FALSE(UIGraphicsGetCurrentContext());
}

TEST(UIGraphics, UserSpaceIsTopLeftInPoints) {
    // At scale 2 the 4 x 4 point canvas is 8 x 8 pixels.
    UIGraphicsImageRenderer renderer(CGSizeMake(4, 4), {.scale = 2});
    const auto image = renderer.imageWithActions([](const CGContextRef& context) {
        CGContextSetRGBFillColor(context, 1, 0, 0, 1);
        // The one-point square at the origin covers pixels 0 and 1 on each axis at the top left.
        // So pixel 1,1 is red and pixel 2,2 keeps the cleared black.
        CGContextFillRect(context, CGRectMake(0, 0, 1, 1));
    });
    ASSERT_TRUE(image);
    const CGImageRef bitmap = image->CGImage();
    EXPECT_EQ(CGImageGetWidth(bitmap), 8u);
    EXPECT_EQ(bitmaps::rgbAt(*bitmap, 1, 1), (Rgb{255, 0, 0}));
    EXPECT_EQ(bitmaps::rgbAt(*bitmap, 2, 2), (Rgb{0, 0, 0}));
    EXPECT_EQ(CGImageGetAlphaInfo(bitmap), kCGImageAlphaPremultipliedFirst);
}

// The picture drawn with the y-up bitmap call under a point reflection: mirrored left to right.
TEST(UIGraphics, PointReflectionWithBitmapDrawMirrors) {
    const CGImageRef stored = bitmaps::numbered(4, 3);
    const auto source = UIImage::imageWithCGImage(stored, 1, UIImageOrientation::Up);
    const CGSize size = source->size();
    UIGraphicsBeginImageContextWithOptions(size, false, source->scale());
    const CGContextRef context = UIGraphicsGetCurrentContext();
    // Translating to the centre, scaling by -1 on both axes and translating back turns the drawing
    // half a turn about the centre.
    CGContextTranslateCTM(context, size.width * 0.5, size.height * 0.5);
    CGContextScaleCTM(context, -1, -1);
    CGContextTranslateCTM(context, size.width * -0.5, size.height * -0.5);
    // The y-up draw flips rows in this top-left context. With the half turn, only the left-right
    // flip remains: in 4 columns, column c shows stored column 3 - c.
    CGContextDrawImage(context, CGRectMake(0, 0, size.width, size.height), source->CGImage());
    const auto mirrored = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    ASSERT_TRUE(mirrored);
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 4; ++c)
            EXPECT_EQ(bitmaps::rgbAt(*mirrored->CGImage(), c, r), bitmaps::rgbAt(*stored, 3 - c, r));
}

TEST(UIImage, SizeScaleAndOrientation) {
    const CGImageRef bitmap = bitmaps::numbered(6, 4);
    struct Case {
        UIImageOrientation orientation;
        CGFloat scale;
        CGSize size;
    } cases[] = {
        {UIImageOrientation::Up, 1, {6, 4}},           {UIImageOrientation::Down, 2, {3, 2}},
        {UIImageOrientation::Left, 1, {4, 6}},         {UIImageOrientation::Right, 2, {2, 3}},
        {UIImageOrientation::UpMirrored, 1, {6, 4}},   {UIImageOrientation::DownMirrored, 1, {6, 4}},
        {UIImageOrientation::LeftMirrored, 1, {4, 6}}, {UIImageOrientation::RightMirrored, 1, {4, 6}},
    };
    for (const Case& c : cases) {
        const auto image = UIImage::imageWithCGImage(bitmap, c.scale, c.orientation);
        EXPECT_EQ(image->size(), c.size) << int(c.orientation);
        // Orientation and scale change only the reported size; the same bitmap object is kept.
        EXPECT_EQ(image->CGImage(), bitmap);
    }
    // An image with no bitmap has zero size and gives no JPEG or PNG data.
    const auto empty = UIImage::make();
    EXPECT_FALSE(empty->CGImage());
    EXPECT_EQ(empty->size(), CGSizeZero);
    EXPECT_FALSE(UIImageJPEGRepresentation(empty, 1));
    EXPECT_FALSE(UIImagePNGRepresentation(empty));
}

} // namespace

namespace {

TEST(UIImage, NamedImagesComeFromTheBundle) {
    const std::string folder = testing::TempDir() + "graphics-bundle";
    std::filesystem::create_directories(folder);
    const auto png = UIImagePNGRepresentation(UIImage::imageWithCGImage(bitmaps::numbered(3, 2)));
    const auto jpeg = UIImageJPEGRepresentation(UIImage::imageWithCGImage(bitmaps::numbered(5, 4)), 1);
    std::ofstream(folder + "/tile.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), png->size());
    std::ofstream(folder + "/bg_0.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg->data()), jpeg->size());
    Bundle::setMainBundlePath(folder);
    struct Case {
        const char* name;
        CGSize size;
    } cases[] = {{"tile", {3, 2}}, {"tile.png", {3, 2}}, {"bg_0.jpg", {5, 4}}, {"bg_0", {5, 4}}};
    for (const Case& c : cases) {
        const auto image = UIImage::imageNamed(c.name);
        ASSERT_TRUE(image) << c.name;
        EXPECT_EQ(image->size(), c.size) << c.name;
    }
    EXPECT_FALSE(UIImage::imageNamed("missing"));
    // Clearing the path keeps later tests from finding this test's folder.
    Bundle::setMainBundlePath("");
}

TEST(UIImage, ANamedImageIsOneObjectWhileHeldAndReadAgainOnceLetGo) {
    const std::string folder = testing::TempDir() + "graphics-bundle-identity";
    std::filesystem::create_directories(folder);
    const auto writeTile = [&](size_t width) {
        const auto png = UIImagePNGRepresentation(UIImage::imageWithCGImage(bitmaps::numbered(width, 2)));
        std::ofstream(folder + "/tile.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), png->size());
    };
    writeTile(3);
    Bundle::setMainBundlePath(folder);

    auto held = UIImage::imageNamed("tile");
    ASSERT_TRUE(held);
    // Both names must give one object, not two decodes of one file.
    EXPECT_EQ(UIImage::imageNamed("tile.png"), held) << "the same resource by either name";
    // The file now holds a 4-wide tile, so reading it again would be visible in the size.
    writeTile(4);
    EXPECT_EQ(UIImage::imageNamed("tile"), held) << "held: not read again";
    EXPECT_EQ(held->size(), CGSizeMake(3, 2));

    // Releasing the only outside reference lets the next lookup read the rewritten file.
    held.reset();
    const auto fresh = UIImage::imageNamed("tile");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->size(), CGSizeMake(4, 2)) << "let go: read again, not kept alive";
    Bundle::setMainBundlePath("");
}

} // namespace
