#include "tools/make_model/OperatorOptions.h"

namespace tflite_options {

namespace {

tflite_schema::OptionField byteField(uint16_t id, int value) {
    return {id, value, true};
}
tflite_schema::OptionField intField(uint16_t id, int value) {
    return {id, value, false};
}

OperatorOptions activationOnly(uint8_t unionType, Activation activation) {
    return {unionType, {byteField(0, static_cast<int>(activation))}};
}

} // namespace

OperatorOptions none() {
    return {};
}

OperatorOptions conv2d(Padding padding, int stride, Activation activation, int dilation) {
    return {1,
            {byteField(0, static_cast<int>(padding)), intField(1, stride), intField(2, stride),
             byteField(3, static_cast<int>(activation)), intField(4, dilation), intField(5, dilation)}};
}

OperatorOptions depthwiseConv2d(Padding padding, int stride, int depthMultiplier, Activation activation) {
    return {2,
            {byteField(0, static_cast<int>(padding)), intField(1, stride), intField(2, stride),
             intField(3, depthMultiplier), byteField(4, static_cast<int>(activation)), intField(5, 1),
             intField(6, 1)}};
}

OperatorOptions pool2d(Padding padding, int stride, int filter) {
    return {5,
            {byteField(0, static_cast<int>(padding)), intField(1, stride), intField(2, stride),
             intField(3, filter), intField(4, filter), byteField(5, 0)}};
}

OperatorOptions add(Activation activation) {
    return activationOnly(11, activation);
}
OperatorOptions mul(Activation activation) {
    return activationOnly(21, activation);
}
OperatorOptions sub(Activation activation) {
    return activationOnly(28, activation);
}
OperatorOptions div(Activation activation) {
    return activationOnly(29, activation);
}

OperatorOptions concatenation(int axis) {
    return {10, {intField(0, axis), byteField(1, 0)}};
}

OperatorOptions resizeBilinear(bool alignCorners, bool halfPixelCenters) {
    return {15, {byteField(2, alignCorners ? 1 : 0), byteField(3, halfPixelCenters ? 1 : 0)}};
}

OperatorOptions pad() {
    return {22, {}};
}

OperatorOptions mirrorPad(tflite_schema::MirrorPadMode mode) {
    return {77, {byteField(0, static_cast<int>(mode))}};
}

OperatorOptions mean(bool keepDims) {
    return {27, {byteField(0, keepDims ? 1 : 0)}};
}
OperatorOptions dequantize() {
    return {38, {}};
}
OperatorOptions maximumMinimum() {
    return {39, {}};
}
OperatorOptions squaredDifference() {
    return {76, {}};
}

} // namespace tflite_options
