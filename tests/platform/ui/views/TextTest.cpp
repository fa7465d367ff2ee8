// Fonts, text layout and labels.
#include "platform/ui/views/TextRenderer.h"
#include "platform/ui/views/UILabel.h"
#include "tests/platform/ui/support/ViewsTestSupport.h"
#include "tests/support/Fifo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace viewtest;

class Text : public ::testing::Test {
protected:
    static void SetUpTestSuite() { useTestFonts(); }
    // Font files must outlive the process's use of them.
    static void TearDownTestSuite() { std::filesystem::remove_all(fontFolder()); }
    static std::filesystem::path fontFolder() {
        return std::filesystem::temp_directory_path() / ("toonbooth-fonts-" + std::to_string(getpid()));
    }
};

// Ink extents of a canvas: leftmost and rightmost inked columns.
std::pair<int, int> inkColumns(const Canvas& canvas) {
    int left = canvas.width(), right = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y).a > 0) left = std::min(left, x), right = std::max(right, x);
    return {left, right};
}

TEST_F(Text, AFontFileAnswersToTheFamilyItsNameSpells) {
    EXPECT_EQ(FontRegistry::familyFromFileName("/b/ProductSans-Bold.otf"), "Product Sans");
    EXPECT_EQ(FontRegistry::familyFromFileName("UISans-Regular.otf"), "UI Sans");
    EXPECT_EQ(FontRegistry::familyFromFileName("URWGothic-Demi.otf"), "URW Gothic");

    const auto folder = fontFolder();
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file("/usr/share/fonts/opentype/urw-base35/URWGothic-Demi.otf",
                               folder / "ProductSans-Bold.otf",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(FontRegistry::registerFontsInDirectory(folder.string()), 1);

    auto font = UIFont::fontWithName("Product Sans Bold", 18);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->familyName(), "Product Sans");
    EXPECT_EQ(font->pointSize(), 18);
    EXPECT_NE(UIFont::fontWithName("ProductSans-Bold", 18), nullptr);
}

TEST_F(Text, AFifoInPlaceOfAFontIsRefusedNotWaitedOn) {
    std::filesystem::create_directories(fontFolder());
    const Fifo fifo((fontFolder() / "UISerif-Bold.otf").string());
    ASSERT_TRUE(fifo.made());
    bool registered = true;
    EXPECT_TRUE(fifo.endsWithoutAWriter([&] { registered = FontRegistry::registerFontFile(fifo.path()); }));
    EXPECT_FALSE(registered);
}

TEST_F(Text, MissingFontsAreNull) {
    EXPECT_EQ(UIFont::fontWithName("No Such Face Bold", 12), nullptr);
    EXPECT_EQ(UIFont::fontWithName("", 12), nullptr);
    EXPECT_NE(UIFont::fontWithName("Nimbus Sans", 12), nullptr);
    // Only registered fonts count: a common system family is not there.
    EXPECT_EQ(UIFont::fontWithName("DejaVu Serif", 12), nullptr);
    EXPECT_NE(UIFont::systemFontOfSize(12), nullptr);
}

TEST_F(Text, OnePointIsOneUnit) {
    auto font = UIFont::fontWithName("Nimbus Sans", 20);
    ASSERT_NE(font, nullptr);
    const CGSize size = TextRenderer::shared().measure("Hg", {font.get()}, 0);
    // A 20-point font's line is a little taller than 20 units (96 dpi would make it ~27).
    EXPECT_GT(size.height, 19);
    EXPECT_LT(size.height, 26);
}

TEST_F(Text, LabelDrawsTextWithItsAlignment) {
    auto label = UILabel::make(CGRectMake(0, 0, 200, 30));
    label->setFont(UIFont::fontWithName("Nimbus Sans", 17));
    label->setText("Toon");
    Canvas left(200, 30);
    left.render(*label);
    EXPECT_GT(left.inkedPixels(), 50);
    const auto [leftStart, leftEnd] = inkColumns(left);
    EXPECT_LT(leftStart, 5);

    label->setTextAlignment(NSTextAlignment::Right);
    Canvas right(200, 30);
    right.render(*label);
    const auto [rightStart, rightEnd] = inkColumns(right);
    EXPECT_GT(rightEnd, 193);
    EXPECT_NEAR(rightEnd - rightStart, leftEnd - leftStart, 2);
}

TEST_F(Text, LongTextStaysInsideItsLabel) {
    auto label = UILabel::make(CGRectMake(10, 0, 60, 20));
    label->setFont(UIFont::fontWithName("Nimbus Sans", 14));
    label->setText("A sentence far too long for this small label");
    auto page = UIView::make(CGRectMake(0, 0, 200, 20));
    page->addSubview(label);
    Canvas canvas(200, 20);
    canvas.render(*page);
    const auto [start, end] = inkColumns(canvas);
    EXPECT_GE(start, 10);
    EXPECT_LE(end, 70);
    EXPECT_GT(canvas.inkedPixels(), 30);
}

TEST_F(Text, MoreLinesMakeATallerLabel) {
    auto label = UILabel::make(CGRectMake(0, 0, 80, 20));
    label->setText("one two three four five six seven");
    const CGSize oneLine = label->sizeThatFits(CGSizeMake(80, 1000));
    label->setNumberOfLines(0);
    const CGSize wrapped = label->sizeThatFits(CGSizeMake(80, 1000));
    EXPECT_LE(wrapped.width, 80);
    EXPECT_GT(wrapped.height, 2 * oneLine.height);
    label->setNumberOfLines(2);
    const CGSize two = label->sizeThatFits(CGSizeMake(80, 1000));
    EXPECT_LT(two.height, wrapped.height);
}

TEST_F(Text, RedrawingReusesTheLayout) {
    TextRenderer renderer;
    const auto font = UIFont::systemFontOfSize(17);
    Canvas canvas(100, 20, 2);
    for (int i = 0; i < 2; ++i)
        renderer.draw(canvas.cr(), "Cached", {font.get()}, CGRectMake(0, 0, 100, 20));
    EXPECT_EQ(renderer.cachedLayoutCount(), 1u);
    EXPECT_GT(canvas.inkedPixels(), 0);
    renderer.draw(canvas.cr(), "Cached", {font.get()}, CGRectMake(0, 0, 60, 20));
    EXPECT_EQ(renderer.cachedLayoutCount(), 2u) << "another width is another layout";
}

} // namespace
