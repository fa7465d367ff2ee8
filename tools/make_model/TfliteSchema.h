#pragma once

#include <cstdint>
#include <vector>

// The numbers of the .tflite FlatBuffer format that our models use.
namespace tflite_schema {

enum class TensorType : int8_t { Float32 = 0, Float16 = 1, Int32 = 2, UInt8 = 3, Int64 = 4, Int8 = 9 };

enum class BuiltinOp : int32_t {
    Add = 0,
    AveragePool2D = 1,
    Concatenation = 2,
    Conv2D = 3,
    DepthwiseConv2D = 4,
    Dequantize = 6,
    Logistic = 14,
    Mul = 18,
    Relu = 19,
    Reshape = 22,
    ResizeBilinear = 23,
    Tanh = 28,
    Pad = 34,
    Transpose = 39,
    Mean = 40,
    Cast = 53,
    Sub = 41,
    Div = 42,
    Maximum = 55,
    Minimum = 57,
    Sqrt = 75,
    Rsqrt = 76,
    SquaredDifference = 99,
    MirrorPad = 100,
};

enum class Padding : int8_t { Same = 0, Valid = 1 };

enum class Activation : int8_t { None = 0, Relu = 1, ReluN1To1 = 2, Relu6 = 3 };

enum class MirrorPadMode : int8_t { Reflect = 0, Symmetric = 1 };

// One scalar field of an options table: its id and whether it is stored as a byte or an int32.
struct OptionField {
    uint16_t id = 0;
    int32_t value = 0;
    bool isByte = false;
};

// An operator's builtin options: the union type and the table's scalar fields.
struct OperatorOptions {
    uint8_t unionType = 0;
    std::vector<OptionField> fields;
};

} // namespace tflite_schema
