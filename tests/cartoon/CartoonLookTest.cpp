#include "cartoon/CartoonGanModel.h"
#include "cartoon/ImageTensorConversion.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/foundation/Bundle.h"
#include "tests/cartoon/LookMeasures.h"
#include "tests/cartoon/RecordingDelegate.h"
#include "tests/cartoon/TestImages.h"
#include "tests/support/CaseNames.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The generated model from the bundle next to this test turns real photos into flat pictures of
// few colours with dark lines along their strongest edges, and none on skies and walls.
class CartoonLook : public testing::TestWithParam<std::string> {};

TEST_P(CartoonLook, FlattensColoursAndDrawsDarkOutlinesOnRealEdgesOnly) {
    Bundle::setMainBundlePath(
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bundle").string());
    const auto log = std::make_shared<ReportLog>();
    const auto delegate = std::make_shared<RecordingDelegate>(log);
    const auto model = CartoonGanModel::make();
    model->setDelegate(delegate);
    model->startLoading(modelFileName, modelFileExtension);

    const auto photo = test_images::photo(GetParam());
    ASSERT_TRUE(photo);
    // Square, so that photo and cartoon compare pixel by pixel at the model's own size.
    const auto square = resizedCGImage(photo->CGImage(), modelInputSize.width, modelInputSize.height);
    ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    model->process(UIImage::imageWithCGImage(square));
    ASSERT_TRUE(DispatchMainLoop::runUntilIdle(std::chrono::seconds(30)));

    const auto reports = log->reports();
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_EQ(reports[1].kind, ModelReport::Kind::Finished);
    const auto look = measureLook(*square, *reports[1].image->CGImage());
    EXPECT_LT(look.cartoonTexture, 0.6 * look.photoTexture);
    EXPECT_GT(look.darkNearEdges, 0.15);
    EXPECT_GT(look.darkNearEdges, 5 * look.darkElsewhere);
    EXPECT_LE(look.colourRatio, look_goals::kMaxColourRatio);
    const auto maxOnFlatAreas = look_goals::maxOutlinesOnFlatAreas(GetParam());
    ASSERT_TRUE(maxOnFlatAreas);
    EXPECT_LE(look.outlinesOnFlatAreas, *maxOnFlatAreas);
}

INSTANTIATE_TEST_SUITE_P(Photos, CartoonLook, testing::Values("Landscape_1", "Portrait_1"), CaseName());

} // namespace
