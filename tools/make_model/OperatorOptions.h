#pragma once

#include "tools/make_model/TfliteSchema.h"

// Builtin options tables of the operators our models use.
namespace tflite_options {

using tflite_schema::Activation;
using tflite_schema::OperatorOptions;
using tflite_schema::Padding;

OperatorOptions none();
OperatorOptions conv2d(Padding padding, int stride, Activation activation = Activation::None,
                       int dilation = 1);
OperatorOptions depthwiseConv2d(Padding padding, int stride, int depthMultiplier,
                                Activation activation = Activation::None);
OperatorOptions pool2d(Padding padding, int stride, int filter);
OperatorOptions add(Activation activation = Activation::None);
OperatorOptions mul(Activation activation = Activation::None);
OperatorOptions sub(Activation activation = Activation::None);
OperatorOptions div(Activation activation = Activation::None);
OperatorOptions concatenation(int axis);
OperatorOptions resizeBilinear(bool alignCorners, bool halfPixelCenters);
OperatorOptions pad();
OperatorOptions mirrorPad(tflite_schema::MirrorPadMode mode);
OperatorOptions mean(bool keepDims);
OperatorOptions dequantize();
OperatorOptions maximumMinimum();
OperatorOptions squaredDifference();

} // namespace tflite_options
