#include "tests/cartoon/TinyModels.h"

#include "tools/make_model/GraphBuilder.h"
#include "tools/make_model/OperatorOptions.h"
#include "tools/make_model/TfliteModelWriter.h"

namespace tiny_models {

namespace {

using tflite_schema::BuiltinOp;
using tflite_schema::TensorType;

constexpr int kSide = 512;

// The input's values moved into another shape by one operator whose second input is an int32
// vector (a shape, a permutation).
std::vector<uint8_t> rearranging(BuiltinOp op, std::vector<int32_t> argument,
                                 std::vector<int32_t> outputShape) {
    TfliteModelWriter writer;
    GraphBuilder graph(writer);
    const int input = graph.input({1, kSide, kSide, 3});
    const int32_t length = static_cast<int32_t>(argument.size());
    const int constant = graph.constantInt32({length}, argument);
    const int output = writer.addTensor({std::move(outputShape), TensorType::Float32});
    writer.addOperator(op, {input, constant}, {output}, tflite_options::none());
    graph.output(output);
    return writer.serialize();
}

} // namespace

std::vector<uint8_t> negating() {
    TfliteModelWriter writer;
    GraphBuilder graph(writer);
    const int input = graph.input({1, kSide, kSide, 3});
    graph.output(graph.binary(BuiltinOp::Mul, input, graph.constantFloat({1}, {-1.0f})));
    return writer.serialize();
}

std::vector<uint8_t> resizing(int height, int width) {
    TfliteModelWriter writer;
    GraphBuilder graph(writer);
    graph.output(graph.resizeBilinear(graph.input({1, kSide, kSide, 3}), height, width));
    return writer.serialize();
}

std::vector<uint8_t> reshaping(std::vector<int32_t> shape) {
    return rearranging(BuiltinOp::Reshape, shape, shape);
}

std::vector<uint8_t> channelsFirst() {
    return rearranging(BuiltinOp::Transpose, {0, 3, 1, 2}, {1, 3, kSide, kSide});
}

std::vector<uint8_t> casting() {
    TfliteModelWriter writer;
    GraphBuilder graph(writer);
    const int input = graph.input({1, kSide, kSide, 3});
    const int output = writer.addTensor({{1, kSide, kSide, 3}, TensorType::Int32});
    writer.addOperator(BuiltinOp::Cast, {input}, {output}, tflite_options::none());
    graph.output(output);
    return writer.serialize();
}

std::vector<uint8_t> unallocatable() {
    TfliteModelWriter writer;
    GraphBuilder graph(writer);
    const int input = graph.input({1, kSide, kSide, 3});
    const int weights = graph.constantFloat({3, 1, 1, 4}, std::vector<float>(12, 1.0f));
    const int output = writer.addTensor({{1, kSide, kSide, 3}, TensorType::Float32});
    writer.addOperator(BuiltinOp::Conv2D, {input, weights, graph.constantFloat({3}, {0, 0, 0})}, {output},
                       tflite_options::conv2d(tflite_schema::Padding::Same, 1));
    graph.output(output);
    return writer.serialize();
}

std::vector<uint8_t> withUnusedInput(std::vector<int32_t> shape, TensorType type) {
    TfliteModelWriter writer;
    GraphBuilder graph(writer);
    writer.setInputs({writer.addTensor({std::move(shape), type})});
    const int grey = graph.constantFloat({1, 1, 1, 3}, {0.0f, 0.0f, 0.0f});
    graph.output(graph.resizeBilinear(grey, kSide, kSide));
    return writer.serialize();
}

} // namespace tiny_models
