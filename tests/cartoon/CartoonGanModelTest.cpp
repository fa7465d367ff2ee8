#include "cartoon/CartoonGanModel.h"

#include "platform/dispatch/MainLoop.h"
#include "platform/foundation/Bundle.h"
#include "tests/cartoon/RecordingDelegate.h"
#include "tests/cartoon/TestImages.h"
#include "tests/cartoon/TinyModels.h"
#include "tests/support/ModelMutations.h"
#include "tools/make_model/TfliteModelWriter.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Kind = ModelReport::Kind;
using tflite_schema::TensorType;

std::shared_ptr<UIImage> solidPhoto(size_t width, size_t height, test_images::Rgb colour = {200, 100, 50}) {
    return UIImage::imageWithCGImage(test_images::solid(width, height, colour));
}

class CartoonGanModelTest : public testing::Test {
protected:
    void SetUp() override {
        bundle_ = std::filesystem::temp_directory_path() /
                  ("cartoon-model-test-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(bundle_);
        Bundle::setMainBundlePath(bundle_.string());
        model_->setDelegate(delegate_);
    }
    void TearDown() override {
        EXPECT_TRUE(DispatchMainLoop::runUntilIdle());
        std::filesystem::remove_all(bundle_);
    }

    void writeModelFile(const std::vector<uint8_t>& bytes) {
        std::ofstream(bundle_ / (modelFileName + "." + modelFileExtension), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void load() {
        model_->startLoading(modelFileName, modelFileExtension);
        ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    }
    // Runs one request and returns what the log gained from it.
    std::vector<ModelReport> processAndWait(const std::shared_ptr<UIImage>& image) {
        const size_t before = log_->reports().size();
        model_->process(image);
        EXPECT_TRUE(DispatchMainLoop::runUntilIdle());
        const auto reports = log_->reports();
        return {reports.begin() + static_cast<std::ptrdiff_t>(before), reports.end()};
    }
    // process() must report the failure itself, on the calling thread, before it returns.
    void expectImmediateFailure(const std::shared_ptr<UIImage>& image) {
        const size_t before = log_->reports().size();
        model_->process(image);
        const auto reports = log_->reports();
        ASSERT_EQ(reports.size(), before + 1);
        EXPECT_EQ(reports.back().kind, Kind::Failed);
        EXPECT_EQ(reports.back().thread, caller_);
        ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
        EXPECT_EQ(log_->reports().size(), before + 1) << "nothing may be queued";
    }

    std::filesystem::path bundle_;
    const std::thread::id caller_ = std::this_thread::get_id();
    std::shared_ptr<ReportLog> log_ = std::make_shared<ReportLog>();
    std::shared_ptr<RecordingDelegate> delegate_ = std::make_shared<RecordingDelegate>(log_);
    std::shared_ptr<CartoonGanModel> model_ = CartoonGanModel::make();
};

TEST_F(CartoonGanModelTest, RunsTheModelOnItsQueueAndKeepsThePhotoSize) {
    writeModelFile(tiny_models::negating());
    load();
    const auto reports = processAndWait(solidPhoto(300, 200));
    ASSERT_EQ(log_->kinds(), (std::vector{Kind::Loaded, Kind::Finished}));
    for (const auto& report : log_->reports())
        EXPECT_NE(report.thread, caller_);
    const auto& cartoon = reports.at(0).image;
    ASSERT_TRUE(cartoon && cartoon->CGImage());
    EXPECT_EQ(cartoon->size().width, 300);
    EXPECT_EQ(cartoon->size().height, 200);
    // The negated colour of (200, 100, 50), give or take the truncation.
    const auto rgb = test_images::rgbAt(*cartoon->CGImage(), 150, 100);
    EXPECT_NEAR(rgb[0], 55, 1);
    EXPECT_NEAR(rgb[1], 155, 1);
    EXPECT_NEAR(rgb[2], 205, 1);
}

TEST_F(CartoonGanModelTest, BrokenModelFilesLeaveNoInterpreter) {
    const auto valid = tiny_models::negating();
    auto notTfl3 = valid;
    notTfl3[4] = 'X';
    std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"missing", [] {}},
        {"empty", [&] { writeModelFile({}); }},
        {"truncated",
         [&] {
             writeModelFile({valid.begin(), valid.begin() + valid.size() / 2});
         }},
        {"not TFL3", [&] { writeModelFile(notTfl3); }},
        {"not a model", [&] { writeModelFile(std::vector<uint8_t>(4096, 0xA5)); }},
    };
    // Models that would crash the library in this process fail their trial run instead.
    const auto bundled = model_mutations::bundledModel();
    for (const auto& mutation : model_mutations::crashing())
        cases.push_back({std::string("crashing: ") + mutation.name,
                         [&] { writeModelFile(model_mutations::applied(bundled, mutation)); }});
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(bundle_ / (modelFileName + "." + modelFileExtension));
        prepare();
        model_ = CartoonGanModel::make();
        model_->setDelegate(delegate_);
        const size_t before = log_->reports().size();
        load();
        ASSERT_EQ(log_->reports().size(), before + 1);
        EXPECT_EQ(log_->reports().back().kind, Kind::Loaded);
        EXPECT_NE(log_->reports().back().thread, caller_);
        expectImmediateFailure(solidPhoto(8, 8));
    }
}

TEST_F(CartoonGanModelTest, RequestBeforeTheLoadFailsAtOnce) {
    writeModelFile(tiny_models::negating());
    expectImmediateFailure(solidPhoto(8, 8));
    load();
    EXPECT_EQ(log_->kinds(), (std::vector{Kind::Failed, Kind::Loaded}));
}

TEST_F(CartoonGanModelTest, ImageWithoutBitmapFailsAtOnce) {
    writeModelFile(tiny_models::negating());
    load();
    expectImmediateFailure(UIImage::make());
    expectImmediateFailure(nullptr);
}

TEST_F(CartoonGanModelTest, TwoRequestsGiveTwoReportsInOrder) {
    writeModelFile(tiny_models::negating());
    load();
    model_->process(solidPhoto(100, 50));
    model_->process(solidPhoto(60, 80));
    ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    const auto reports = log_->reports();
    ASSERT_EQ(log_->kinds(), (std::vector{Kind::Loaded, Kind::Finished, Kind::Finished}));
    EXPECT_EQ(reports[1].image->size().width, 100);
    EXPECT_EQ(reports[2].image->size().width, 60);
}

// Models whose first input or output is not 512 x 512 RGB float32 in pixel order (the colours
// last, or flat), or whose tensors could not be allocated, are refused; the library alone would
// run them on stale or misread data. Each refused model has an output that would otherwise make a
// picture, so a runner that invoked it anyway would report success.
TEST_F(CartoonGanModelTest, RefusesModelsOutsideTheContract) {
    struct Case {
        const char* name;
        std::vector<uint8_t> model;
        Kind expected;
    };
    const std::vector<Case> cases = {
        {"input 256x256x3", tiny_models::withUnusedInput({1, 256, 256, 3}, TensorType::Float32),
         Kind::Failed},
        {"input int32", tiny_models::withUnusedInput({1, 512, 512, 3}, TensorType::Int32), Kind::Failed},
        {"input 3x512x512", tiny_models::withUnusedInput({1, 3, 512, 512}, TensorType::Float32),
         Kind::Failed},
        {"input as required", tiny_models::withUnusedInput({1, 512, 512, 3}, TensorType::Float32),
         Kind::Finished},
        {"output one column short", tiny_models::resizing(512, 511), Kind::Failed},
        {"output int32", tiny_models::casting(), Kind::Failed},
        {"output one column more", tiny_models::resizing(512, 513), Kind::Finished},
        {"output channels first", tiny_models::channelsFirst(), Kind::Failed},
        {"output 1x3x512x512 by reshape", tiny_models::reshaping({1, 3, 512, 512}), Kind::Failed},
        {"output flat", tiny_models::reshaping({1, 512 * 512 * 3}), Kind::Finished},
        {"tensors not allocated", tiny_models::unallocatable(), Kind::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeModelFile(c.model);
        model_ = CartoonGanModel::make();
        model_->setDelegate(delegate_);
        load();
        const auto reports = processAndWait(solidPhoto(20, 10));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].kind, c.expected);
        EXPECT_NE(reports[0].thread, caller_);
    }
}

TEST_F(CartoonGanModelTest, QueuedWorkKeepsTheModelAlive) {
    writeModelFile(tiny_models::negating());
    load();
    const std::weak_ptr<CartoonGanModel> weak = model_;
    model_->process(solidPhoto(30, 30));
    model_.reset();
    ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    EXPECT_EQ(log_->kinds(), (std::vector{Kind::Loaded, Kind::Finished}));
    EXPECT_TRUE(weak.expired());
}

TEST_F(CartoonGanModelTest, ReportsToAGoneDelegateAreDropped) {
    writeModelFile(tiny_models::negating());
    load();
    const std::weak_ptr<CartoonGanModel> weak = model_;
    delegate_.reset();
    model_->process(solidPhoto(30, 30));
    model_->startLoading(modelFileName, modelFileExtension);
    model_.reset();
    ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    EXPECT_EQ(log_->kinds(), (std::vector{Kind::Loaded}));
    EXPECT_TRUE(weak.expired());
}

} // namespace
