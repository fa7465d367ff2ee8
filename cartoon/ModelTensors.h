#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct TfLiteInterpreter;

// Moves bytes in and out of an interpreter's first input and output tensors, refusing tensors
// that do not hold width x height RGB float32 values (the library would run them silently).
class ModelTensors {
public:
    ModelTensors(TfLiteInterpreter* interpreter, int width, int height)
        : interpreter_(interpreter), width_(width), height_(height) {}

    // False when input tensor 0 is missing, of another shape, type or byte size, unallocated, or
    // refuses the copy.
    bool copyInput(std::span<const uint8_t> bytes) const;
    // Every byte of output tensor 0; none when it is missing, empty, not float32, short, or not in
    // pixel order (flat, or the three colours as its last dimension).
    std::optional<std::vector<uint8_t>> readOutput() const;
    // Copies the input in, invokes the interpreter and reads the output; none at the first refusal.
    std::optional<std::vector<uint8_t>> run(std::span<const uint8_t> input) const;

private:
    size_t valueBytes() const;

    TfLiteInterpreter* interpreter_;
    int width_;
    int height_;
};
