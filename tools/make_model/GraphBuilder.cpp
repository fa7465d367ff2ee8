#include "tools/make_model/GraphBuilder.h"

#include "tools/make_model/OperatorOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using tflite_schema::TensorType;

template <typename T> std::vector<uint8_t> bytesOf(const std::vector<T>& values) {
    std::vector<uint8_t> bytes(values.size() * sizeof(T));
    if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

size_t elementCount(const std::vector<int32_t>& shape) {
    size_t count = 1;
    for (const auto dim : shape)
        count *= static_cast<size_t>(dim);
    return count;
}

// A graph that does not fit together is a mistake in the generator itself.
void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "make_model: %s\n", what);
    std::abort();
}

void requireCount(const std::vector<int32_t>& shape, size_t count) {
    require(elementCount(shape) == count, "constant does not fill its shape");
}

int convOutputSize(int size, int kernel, int stride, int dilation, tflite_schema::Padding padding) {
    const int effective = (kernel - 1) * dilation + 1;
    if (padding == tflite_schema::Padding::Same) return (size + stride - 1) / stride;
    return (size - effective + stride) / stride;
}

} // namespace

int GraphBuilder::floatTensor(Shape shape) {
    return writer_.addTensor({std::move(shape), TensorType::Float32});
}

int GraphBuilder::input(Shape shape) {
    const int tensor = floatTensor(std::move(shape));
    inputs_.push_back(tensor);
    writer_.setInputs(inputs_);
    return tensor;
}

void GraphBuilder::output(int tensor) {
    outputs_.push_back(tensor);
    writer_.setOutputs(outputs_);
}

int GraphBuilder::constantFloat(Shape shape, const std::vector<float>& values) {
    requireCount(shape, values.size());
    return writer_.addTensor({std::move(shape), TensorType::Float32, writer_.addBuffer(bytesOf(values))});
}

int GraphBuilder::constantInt32(Shape shape, const std::vector<int32_t>& values) {
    requireCount(shape, values.size());
    return writer_.addTensor({std::move(shape), TensorType::Int32, writer_.addBuffer(bytesOf(values))});
}

int GraphBuilder::int8Weights(Shape shape, const std::vector<float>& values, float step) {
    requireCount(shape, values.size());
    float largest = 0.0f;
    for (const float value : values)
        largest = std::max(largest, std::fabs(value));
    const float scale = step > 0.0f ? step : (largest > 0.0f ? largest / 127.0f : 1.0f);
    require(largest / scale < 127.5f, "weights do not fit int8 at the requested step");
    std::vector<int8_t> quantized;
    for (const float value : values)
        quantized.push_back(static_cast<int8_t>(std::lround(value / scale)));
    const int stored = writer_.addTensor(
        {shape, TensorType::Int8, writer_.addBuffer(bytesOf(quantized)), {}, TfliteQuantization{scale, 0}});
    const int dequantized = floatTensor(std::move(shape));
    writer_.addOperator(BuiltinOp::Dequantize, {stored}, {dequantized}, tflite_options::dequantize());
    return dequantized;
}

int GraphBuilder::conv2d(int input, const ConvKernel& kernel, Padding padding, int stride, int dilation) {
    const Shape in = shape(input);
    require(in.at(3) == kernel.inChannels, "convolution channels do not match its input");
    const int weights = int8Weights({kernel.outChannels, kernel.kernelH, kernel.kernelW, kernel.inChannels},
                                    kernel.weights, kernel.step);
    const int bias = constantFloat({kernel.outChannels}, kernel.bias);
    const int result =
        floatTensor({in[0], convOutputSize(in[1], kernel.kernelH, stride, dilation, padding),
                     convOutputSize(in[2], kernel.kernelW, stride, dilation, padding), kernel.outChannels});
    writer_.addOperator(BuiltinOp::Conv2D, {input, weights, bias}, {result},
                        tflite_options::conv2d(padding, stride, kernel.activation, dilation));
    return result;
}

int GraphBuilder::depthwiseConv2d(int input, const ConvKernel& kernel, int multiplier, Padding padding) {
    const Shape in = shape(input);
    require(kernel.inChannels == 1 && in.at(3) * multiplier == kernel.outChannels,
            "depthwise kernel does not match its input");
    // The file's layout is [1, kh, kw, outputs].
    std::vector<float> weights;
    for (int y = 0; y < kernel.kernelH; ++y)
        for (int x = 0; x < kernel.kernelW; ++x)
            for (int o = 0; o < kernel.outChannels; ++o)
                weights.push_back(kernel.at(o, y, x, 0));
    const int stored =
        int8Weights({1, kernel.kernelH, kernel.kernelW, kernel.outChannels}, weights, kernel.step);
    const int bias = constantFloat({kernel.outChannels}, kernel.bias);
    const int result =
        floatTensor({in[0], convOutputSize(in[1], kernel.kernelH, 1, 1, padding),
                     convOutputSize(in[2], kernel.kernelW, 1, 1, padding), kernel.outChannels});
    writer_.addOperator(BuiltinOp::DepthwiseConv2D, {input, stored, bias}, {result},
                        tflite_options::depthwiseConv2d(padding, 1, multiplier, kernel.activation));
    return result;
}

int GraphBuilder::mirrorPad(int input, int top, int bottom, int left, int right) {
    const Shape in = shape(input);
    const int paddings = constantInt32({4, 2}, {0, 0, top, bottom, left, right, 0, 0});
    const int result = floatTensor({in[0], in[1] + top + bottom, in[2] + left + right, in[3]});
    writer_.addOperator(BuiltinOp::MirrorPad, {input, paddings}, {result},
                        tflite_options::mirrorPad(tflite_schema::MirrorPadMode::Symmetric));
    return result;
}

int GraphBuilder::averagePool(int input, int filter, int stride) {
    const Shape in = shape(input);
    const int result = floatTensor({in[0], convOutputSize(in[1], filter, stride, 1, Padding::Valid),
                                    convOutputSize(in[2], filter, stride, 1, Padding::Valid), in[3]});
    writer_.addOperator(BuiltinOp::AveragePool2D, {input}, {result},
                        tflite_options::pool2d(Padding::Valid, stride, filter));
    return result;
}

int GraphBuilder::resizeBilinear(int input, int height, int width) {
    const Shape in = shape(input);
    const int size = constantInt32({2}, {height, width});
    const int result = floatTensor({in[0], height, width, in[3]});
    writer_.addOperator(BuiltinOp::ResizeBilinear, {input, size}, {result},
                        tflite_options::resizeBilinear(false, true));
    return result;
}

int GraphBuilder::concat(const std::vector<int>& inputs) {
    Shape result = shape(inputs.at(0));
    result[3] = 0;
    for (const int input : inputs)
        result[3] += shape(input)[3];
    const int tensor = floatTensor(result);
    writer_.addOperator(BuiltinOp::Concatenation, inputs, {tensor}, tflite_options::concatenation(3));
    return tensor;
}

int GraphBuilder::unary(BuiltinOp op, int input) {
    const int result = floatTensor(shape(input));
    writer_.addOperator(op, {input}, {result}, tflite_options::none());
    return result;
}

int GraphBuilder::binary(BuiltinOp op, int a, int b, tflite_schema::Activation activation) {
    Shape result = shape(a).size() >= shape(b).size() ? shape(a) : shape(b);
    const Shape other = shape(a).size() >= shape(b).size() ? shape(b) : shape(a);
    for (size_t i = 0; i < other.size(); ++i) {
        auto& dim = result[result.size() - 1 - i];
        dim = std::max(dim, other[other.size() - 1 - i]);
    }
    const int tensor = floatTensor(result);
    tflite_schema::OperatorOptions options;
    switch (op) {
    case BuiltinOp::Add:
        options = tflite_options::add(activation);
        break;
    case BuiltinOp::Sub:
        options = tflite_options::sub(activation);
        break;
    case BuiltinOp::Mul:
        options = tflite_options::mul(activation);
        break;
    case BuiltinOp::Div:
        options = tflite_options::div(activation);
        break;
    case BuiltinOp::SquaredDifference:
        options = tflite_options::squaredDifference();
        break;
    default:
        options = tflite_options::maximumMinimum();
        break;
    }
    writer_.addOperator(op, {a, b}, {tensor}, options);
    return tensor;
}
