#include "tools/make_model/CartoonNetwork.h"

#include "tests/tools/make_model/ModelRun.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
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

// Luminance of every output pixel, row by row.
std::vector<float> luminance(const std::vector<float>& rgb) {
    std::vector<float> luma(rgb.size() / 3);
    for (size_t i = 0; i < luma.size(); ++i)
        luma[i] = 0.299f * rgb[i * 3] + 0.587f * rgb[i * 3 + 1] + 0.114f * rgb[i * 3 + 2];
    return luma;
}

std::vector<float> grayPicture(const std::function<float(int x, int y)>& value) {
    std::vector<float> input(kValues);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int c = 0; c < 3; ++c)
                input[static_cast<size_t>((y * kSide + x) * 3 + c)] = value(x, y);
    return input;
}

// Soft shading in blobs a few dozen pixels wide, like clouds or a plastered wall.
// The smoothing turns them into patches with sharp borders, which must not be outlined.
float softBlobs(int x, int y) {
    const auto wave = [](float t, float length) {
        return std::sin(2.0f * std::numbers::pi_v<float> * t / length);
    };
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    return 0.25f * (wave(fx, 36.0f) * wave(fy, 29.0f) + 0.5f * wave(fx + fy, 23.0f));
}

// Outline black sits far below every band level the pictures below reach.
constexpr float kOutlineDark = -0.8f;

// Outlines follow real edges: a step between two flat areas gets one along its whole length, even
// with grain on top; fine noise, a sky-like ramp and soft blobs get none.
TEST_F(CartoonNetworkTest, DrawsOutlinesOnRealEdgesOnly) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> grain(-1.0f, 1.0f);
    const auto step = [](int x, int) { return x < kSide / 2 ? -0.4f : 0.6f; };
    const struct Case {
        const char* name;
        std::function<float(int, int)> value;
        bool edge; // a real edge runs down the middle column
    } cases[] = {
        {"step", step, true},
        {"step with grain", [&](int x, int y) { return step(x, y) + 0.08f * grain(random); }, true},
        {"noise", [&](int, int) { return 0.3f * grain(random); }, false},
        {"ramp", [](int x, int) { return -0.6f + 1.4f * static_cast<float>(x) / kSide; }, false},
        {"soft blobs", softBlobs, false},
    };
    for (const Case& c : cases) {
        const auto output = run_->run(grayPicture(c.value));
        ASSERT_TRUE(output) << c.name;
        const auto luma = luminance(*output);
        int rowsWithOutline = 0, darkElsewhere = 0;
        for (int y = 0; y < kSide; ++y) {
            bool outlined = false;
            for (int x = 0; x < kSide; ++x) {
                const bool dark = luma[static_cast<size_t>(y * kSide + x)] < kOutlineDark;
                const bool nearEdge = c.edge && std::abs(x - kSide / 2) <= 4;
                outlined |= dark && nearEdge;
                darkElsewhere += dark && !nearEdge;
            }
            rowsWithOutline += outlined;
        }
        EXPECT_EQ(darkElsewhere, 0) << c.name;
        if (c.edge) {
            EXPECT_GE(rowsWithOutline, kSide - 2) << c.name;
        }
    }
}

// Colours are simplified, not lost: a faint tint turns neutral gray, a strong colour keeps its hue.
TEST_F(CartoonNetworkTest, NeutralizesFaintTintsAndKeepsStrongColours) {
    const struct Case {
        std::array<float, 3> rgb;
        bool neutral;
    } cases[] = {{{0.12f, 0.08f, 0.06f}, true},
                 {{-0.3f, -0.3f, -0.26f}, true},
                 {{0.7f, -0.3f, -0.5f}, false},
                 {{-0.6f, -0.2f, 0.6f}, false}};
    for (const Case& c : cases) {
        std::vector<float> input(kValues);
        for (size_t i = 0; i < kValues; ++i)
            input[i] = c.rgb[i % 3];
        const auto output = run_->run(input);
        ASSERT_TRUE(output);
        const size_t centre = (size_t{kSide / 2} * kSide + kSide / 2) * 3;
        const float r = (*output)[centre], g = (*output)[centre + 1], b = (*output)[centre + 2];
        if (c.neutral) {
            EXPECT_NEAR(r, g, 1e-3) << c.rgb[0];
            EXPECT_NEAR(g, b, 1e-3) << c.rgb[0];
            continue;
        }
        // The same order of channels, and most of the spread kept.
        const auto order = [](float x, float y, float z) { return std::array{x < y, y < z, x < z}; };
        EXPECT_EQ(order(r, g, b), order(c.rgb[0], c.rgb[1], c.rgb[2])) << c.rgb[0];
        const float spread = std::max({r, g, b}) - std::min({r, g, b});
        const float inputSpread =
            std::max({c.rgb[0], c.rgb[1], c.rgb[2]}) - std::min({c.rgb[0], c.rgb[1], c.rgb[2]});
        EXPECT_GT(spread, 0.8f * inputSpread) << c.rgb[0];
    }
}

} // namespace
