#include "cartoon/ModelTensors.h"

#include "tensorflow/lite/c/c_api.h"

namespace {

// Accepts [..., 1, height, width, 3]: any leading dimensions must be 1.
bool hasImageShape(const TfLiteTensor* tensor, int width, int height) {
    const int dims = TfLiteTensorNumDims(tensor);
    if (dims < 3) return false;
    for (int i = 0; i < dims - 3; ++i) {
        if (TfLiteTensorDim(tensor, i) != 1) return false;
    }
    return TfLiteTensorDim(tensor, dims - 3) == height && TfLiteTensorDim(tensor, dims - 2) == width &&
           TfLiteTensorDim(tensor, dims - 1) == 3;
}

// Values read pixel after pixel, red, green and blue together: either the tensor is flat (no more
// than one dimension other than 1) or its last dimension holds the three colours. A channels-first
// [1, 3, h, w] output would otherwise be read as a scrambled picture.
bool hasPixelOrder(const TfLiteTensor* tensor) {
    const int dims = TfLiteTensorNumDims(tensor);
    if (dims < 1) return false;
    int notOne = 0;
    for (int i = 0; i < dims; ++i)
        notOne += TfLiteTensorDim(tensor, i) != 1 ? 1 : 0;
    return notOne <= 1 || TfLiteTensorDim(tensor, dims - 1) == 3;
}

} // namespace

size_t ModelTensors::valueBytes() const {
    return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3 * sizeof(float);
}

bool ModelTensors::copyInput(std::span<const uint8_t> bytes) const {
    if (TfLiteInterpreterGetInputTensorCount(interpreter_) < 1) return false;
    TfLiteTensor* tensor = TfLiteInterpreterGetInputTensor(interpreter_, 0);
    if (!tensor || TfLiteTensorType(tensor) != kTfLiteFloat32 || !hasImageShape(tensor, width_, height_))
        return false;
    // No data: the tensors were never allocated, and the library would copy into nothing.
    if (TfLiteTensorByteSize(tensor) != bytes.size() || bytes.size() != valueBytes() ||
        !TfLiteTensorData(tensor))
        return false;
    return TfLiteTensorCopyFromBuffer(tensor, bytes.data(), bytes.size()) == kTfLiteOk;
}

std::optional<std::vector<uint8_t>> ModelTensors::readOutput() const {
    if (TfLiteInterpreterGetOutputTensorCount(interpreter_) < 1) return std::nullopt;
    const TfLiteTensor* tensor = TfLiteInterpreterGetOutputTensor(interpreter_, 0);
    if (!tensor || !hasPixelOrder(tensor)) return std::nullopt;
    const auto* data = static_cast<const uint8_t*>(TfLiteTensorData(tensor));
    if (!data || TfLiteTensorType(tensor) != kTfLiteFloat32) return std::nullopt;
    const size_t size = TfLiteTensorByteSize(tensor);
    if (size < valueBytes()) return std::nullopt;
    return std::vector<uint8_t>(data, data + size);
}

std::optional<std::vector<uint8_t>> ModelTensors::run(std::span<const uint8_t> input) const {
    if (!copyInput(input) || TfLiteInterpreterInvoke(interpreter_) != kTfLiteOk) return std::nullopt;
    return readOutput();
}
