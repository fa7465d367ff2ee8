#include "tools/make_model/GraphBuilder.h"

#include "tests/tools/make_model/ModelRun.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using tflite_schema::Activation;
using tflite_schema::BuiltinOp;
using tflite_schema::Padding;

struct OpCase {
    const char* name;
    std::vector<int32_t> inputShape;
    std::vector<float> input;
    std::function<int(GraphBuilder&, int)> build;
    std::vector<int> expectedShape;
    std::vector<float> expected;
};

ConvKernel kernel(int out, int size, int in, std::vector<float> weights, std::vector<float> bias = {}) {
    ConvKernel result(out, size, size, in);
    result.weights = std::move(weights);
    if (!bias.empty()) result.bias = std::move(bias);
    return result;
}

const std::vector<float> kOneToNine = {1, 2, 3, 4, 5, 6, 7, 8, 9};

std::vector<OpCase> opCases() {
    return {
        {"conv valid",
         {1, 3, 3, 1},
         kOneToNine,
         [](GraphBuilder& g, int x) {
             return g.conv2d(x, kernel(1, 2, 1, {1, 1, 1, 1}));
         },
         {1, 2, 2, 1},
         {12, 16, 24, 28}},
        {"conv same stride 2",
         {1, 3, 3, 1},
         kOneToNine,
         [](GraphBuilder& g, int x) { return g.conv2d(x, kernel(1, 1, 1, {2}), Padding::Same, 2); },
         {1, 2, 2, 1},
         {2, 6, 14, 18}},
        {"conv dilated",
         {1, 3, 3, 1},
         kOneToNine,
         [](GraphBuilder& g, int x) {
             return g.conv2d(x, kernel(1, 2, 1, {1, 1, 1, 1}), Padding::Valid, 1, 2);
         },
         {1, 1, 1, 1},
         {20}},
        {"conv channels and bias",
         {1, 1, 1, 2},
         {1, 2},
         [](GraphBuilder& g, int x) {
             return g.conv2d(x, kernel(2, 1, 2, {1, 1, 1, -1}, {0, 0.5f}));
         },
         {1, 1, 1, 2},
         {3, -0.5f}},
        {"conv with fused activations",
         {1, 1, 1, 2},
         {1, -2},
         [](GraphBuilder& g, int x) {
             ConvKernel clamp = kernel(2, 1, 2, {1, 0, 0, 1});
             clamp.activation = Activation::ReluN1To1;
             ConvKernel relu = kernel(2, 1, 2, {1, 0, 0, 1}, {-0.5f, 0});
             relu.activation = Activation::Relu;
             return g.concat({g.conv2d(x, clamp), g.conv2d(x, relu)});
         },
         {1, 1, 1, 4},
         {1, -1, 0.5f, 0}},
        {"depthwise same, two filters per channel",
         {1, 3, 3, 1},
         kOneToNine,
         [](GraphBuilder& g, int x) {
             ConvKernel filters(2, 3, 3, 1);
             for (int y = 0; y < 3; ++y)
                 for (int xx = 0; xx < 3; ++xx)
                     filters.at(0, y, xx, 0) = 1.0f;
             filters.at(1, 1, 1, 0) = 1.0f;
             filters.bias = {0, 0.5f};
             return g.depthwiseConv2d(x, filters, 2, Padding::Same);
         },
         {1, 3, 3, 2},
         {12, 1.5f, 21, 2.5f, 16, 3.5f, 27, 4.5f, 45, 5.5f, 33, 6.5f, 24, 7.5f, 39, 8.5f, 28, 9.5f}},
        {"mirror pad",
         {1, 2, 2, 1},
         {1, 2, 3, 4},
         [](GraphBuilder& g, int x) { return g.mirrorPad(x, 1, 1, 1, 1); },
         {1, 4, 4, 1},
         {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}},
        {"average pool",
         {1, 2, 2, 1},
         {1, 2, 3, 4},
         [](GraphBuilder& g, int x) { return g.averagePool(x, 2, 2); },
         {1, 1, 1, 1},
         {2.5f}},
        {"resize",
         {1, 1, 2, 1},
         {0, 4},
         [](GraphBuilder& g, int x) { return g.resizeBilinear(x, 1, 4); },
         {1, 1, 4, 1},
         {0, 1, 3, 4}},
        {"concat",
         {1, 1, 1, 2},
         {1, 2},
         [](GraphBuilder& g, int x) {
             return g.concat({x, x});
         },
         {1, 1, 1, 4},
         {1, 2, 1, 2}},
        {"sub",
         {1, 1, 1, 2},
         {1, 2},
         [](GraphBuilder& g, int x) {
             return g.binary(BuiltinOp::Sub, x, g.constantFloat({2}, {0.5f, 4}));
         },
         {1, 1, 1, 2},
         {0.5f, -2}},
        {"div",
         {1, 1, 1, 2},
         {1, 2},
         [](GraphBuilder& g, int x) {
             return g.binary(BuiltinOp::Div, x, g.constantFloat({2}, {2, 8}));
         },
         {1, 1, 1, 2},
         {0.5f, 0.25f}},
        {"add clamped",
         {1, 1, 1, 2},
         {1, -2},
         [](GraphBuilder& g, int x) { return g.binary(BuiltinOp::Add, x, x, Activation::ReluN1To1); },
         {1, 1, 1, 2},
         {1, -1}},
        {"minimum",
         {1, 1, 1, 2},
         {1, 2},
         [](GraphBuilder& g, int x) {
             return g.binary(BuiltinOp::Minimum, x, g.constantFloat({2}, {1.5f, 1.5f}));
         },
         {1, 1, 1, 2},
         {1, 1.5f}},
        {"rsqrt",
         {1, 1, 1, 2},
         {4, 16},
         [](GraphBuilder& g, int x) { return g.unary(BuiltinOp::Rsqrt, x); },
         {1, 1, 1, 2},
         {0.5f, 0.25f}},
    };
}

// Every builder operation, written to a file and run by the library, computes what it says.
TEST(GraphBuilder, OperationsComputeTheirDefinition) {
    for (const auto& c : opCases()) {
        SCOPED_TRACE(c.name);
        TfliteModelWriter writer;
        GraphBuilder graph(writer);
        const int output = c.build(graph, graph.input(c.inputShape));
        graph.output(output);
        const auto shape = graph.shape(output);
        EXPECT_EQ(std::vector<int>(shape.begin(), shape.end()), c.expectedShape);
        ModelRun run(writer.serialize());
        ASSERT_TRUE(run.valid());
        EXPECT_EQ(run.outputShape(), c.expectedShape);
        const auto values = run.run(c.input);
        ASSERT_TRUE(values);
        ASSERT_EQ(values->size(), c.expected.size());
        for (size_t i = 0; i < values->size(); ++i)
            EXPECT_NEAR((*values)[i], c.expected[i], 1e-5) << i;
    }
}

// Weights go through int8 and back: within half a step, and exact when they sit on the step.
TEST(GraphBuilder, StoresWeightsAsInt8) {
    struct Case {
        std::vector<float> weights;
        float step;
        float tolerance;
    };
    for (const auto& c :
         {Case{{0.3f, -0.7f, 1.0f}, 0.0f, 0.5f / 127}, Case{{0.02f, -0.5f, 1.2f}, 0.02f, 1e-6f}}) {
        TfliteModelWriter writer;
        GraphBuilder graph(writer);
        ConvKernel weights(3, 1, 1, 1);
        weights.weights = c.weights;
        weights.step = c.step;
        graph.output(graph.conv2d(graph.input({1, 1, 1, 1}), weights));
        ModelRun run(writer.serialize());
        ASSERT_TRUE(run.valid());
        const auto values = run.run({1.0f});
        ASSERT_TRUE(values);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR((*values)[i], c.weights[i], c.tolerance) << i;
    }
}

TEST(TfliteModelWriter, WritesTheFileIdentifier) {
    TfliteModelWriter writer;
    GraphBuilder graph(writer);
    graph.output(graph.unary(BuiltinOp::Tanh, graph.input({1, 2})));
    const auto bytes = writer.serialize();
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 8), "TFL3");
    EXPECT_TRUE(ModelRun(bytes).valid());
}

} // namespace
