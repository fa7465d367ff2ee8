#pragma once

#include "tools/make_model/ConvKernel.h"
#include "tools/make_model/TfliteModelWriter.h"

#include <vector>

// Adds float32 NHWC operations to a writer, keeping track of every tensor's shape. Weights are
// stored as per-tensor int8 and dequantised in the graph.
class GraphBuilder {
public:
    using Shape = std::vector<int32_t>;
    using Padding = tflite_schema::Padding;
    using BuiltinOp = tflite_schema::BuiltinOp;

    explicit GraphBuilder(TfliteModelWriter& writer) : writer_(writer) {}

    int input(Shape shape);
    void output(int tensor);
    Shape shape(int tensor) const { return writer_.tensor(tensor).shape; }

    int constantFloat(Shape shape, const std::vector<float>& values);
    int constantInt32(Shape shape, const std::vector<int32_t>& values);
    int int8Weights(Shape shape, const std::vector<float>& values, float step = 0.0f);

    int conv2d(int input, const ConvKernel& kernel, Padding padding = Padding::Valid, int stride = 1,
               int dilation = 1);
    // Each output channel o filters input channel o / multiplier alone: kernel has one input
    // channel and channels x multiplier outputs. Runs on one thread, but without the copying of a
    // convolution, which pays off for one or two channels.
    int depthwiseConv2d(int input, const ConvKernel& kernel, int multiplier,
                        Padding padding = Padding::Valid);
    int mirrorPad(int input, int top, int bottom, int left, int right);
    int averagePool(int input, int filter, int stride);
    int resizeBilinear(int input, int height, int width);
    int concat(const std::vector<int>& inputs);
    int unary(BuiltinOp op, int input);
    // Add, Sub, Mul and Div take a fused activation; the others ignore it.
    int binary(BuiltinOp op, int a, int b,
               tflite_schema::Activation activation = tflite_schema::Activation::None);

private:
    int floatTensor(Shape shape);

    TfliteModelWriter& writer_;
    std::vector<int> inputs_;
    std::vector<int> outputs_;
};
