#include "tools/make_model/CartoonNetwork.h"

#include "tests/tools/make_model/ModelRun.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int kSide = CartoonNetwork::kSize;
constexpr size_t kValues = size_t{kSide} * kSide * 3;

class CartoonNetworkTest : public testing::Test {
protected:
    static void SetUpTestSuite() { run_ = new ModelRun(buildCartoonModel()); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static ModelRun* run_;
};

ModelRun* CartoonNetworkTest::run_ = nullptr;

TEST_F(CartoonNetworkTest, TakesAndGivesPhotoSizedFloatPictures) {
    ASSERT_TRUE(run_->valid());
    EXPECT_EQ(run_->inputShape(), (std::vector{1, kSide, kSide, 3}));
    EXPECT_EQ(run_->outputShape(), (std::vector{1, kSide, kSide, 3}));
    EXPECT_TRUE(run_->outputIsFloat());
}

// A flat picture stays flat up to its border: no darkened or tinted frame.
TEST_F(CartoonNetworkTest, KeepsFlatColoursFlatToTheBorder) {
    for (const auto& rgb : {std::array{0.0f, 0.0f, 0.0f}, std::array{-0.6f, -0.6f, -0.6f},
                            std::array{0.8f, 0.2f, -0.4f}, std::array{1.0f, 1.0f, 1.0f}}) {
        std::vector<float> input(kValues);
        for (size_t i = 0; i < kValues; ++i)
            input[i] = rgb[i % 3];
        const auto output = run_->run(input);
        ASSERT_TRUE(output);
        const size_t centre = (size_t{kSide / 2} * kSide + kSide / 2) * 3;
        for (size_t i = 0; i < kValues; ++i)
            ASSERT_NEAR((*output)[i], (*output)[centre + i % 3], 1e-3) << "value " << i << " of " << rgb[0];
    }
}

TEST_F(CartoonNetworkTest, StaysInRangeOnNoise) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> input(kValues);
    std::generate(input.begin(), input.end(), [&] { return value(random); });
    const auto output = run_->run(input);
    ASSERT_TRUE(output);
    for (const float v : *output)
        ASSERT_TRUE(std::isfinite(v) && v >= -1.0f && v <= 1.0f) << v;
}

} // namespace
