#include "tests/tools/make_model/ModelRun.h"

#include "tensorflow/lite/c/c_api.h"

#include <cstring>

namespace {

std::vector<int> shapeOf(const TfLiteTensor* tensor) {
    std::vector<int> shape;
    for (int i = 0; tensor && i < TfLiteTensorNumDims(tensor); ++i)
        shape.push_back(TfLiteTensorDim(tensor, i));
    return shape;
}

} // namespace

ModelRun::ModelRun(std::vector<uint8_t> bytes)
    : bytes_(std::move(bytes)), model_(TfLiteModelCreate(bytes_.data(), bytes_.size()), TfLiteModelDelete),
      interpreter_(nullptr, TfLiteInterpreterDelete) {
    if (!model_) return;
    TfLiteInterpreterOptions* options = TfLiteInterpreterOptionsCreate();
    interpreter_.reset(TfLiteInterpreterCreate(model_.get(), options));
    TfLiteInterpreterOptionsDelete(options);
    if (interpreter_ && TfLiteInterpreterAllocateTensors(interpreter_.get()) != kTfLiteOk)
        interpreter_.reset();
}

std::vector<int> ModelRun::inputShape() const {
    return shapeOf(TfLiteInterpreterGetInputTensor(interpreter_.get(), 0));
}

std::vector<int> ModelRun::outputShape() const {
    return shapeOf(TfLiteInterpreterGetOutputTensor(interpreter_.get(), 0));
}

bool ModelRun::outputIsFloat() const {
    return TfLiteTensorType(TfLiteInterpreterGetOutputTensor(interpreter_.get(), 0)) == kTfLiteFloat32;
}

std::optional<std::vector<float>> ModelRun::run(const std::vector<float>& input) {
    TfLiteTensor* in = TfLiteInterpreterGetInputTensor(interpreter_.get(), 0);
    if (TfLiteTensorCopyFromBuffer(in, input.data(), input.size() * sizeof(float)) != kTfLiteOk ||
        TfLiteInterpreterInvoke(interpreter_.get()) != kTfLiteOk)
        return std::nullopt;
    const TfLiteTensor* out = TfLiteInterpreterGetOutputTensor(interpreter_.get(), 0);
    std::vector<float> values(TfLiteTensorByteSize(out) / sizeof(float));
    std::memcpy(values.data(), TfLiteTensorData(out), values.size() * sizeof(float));
    return values;
}
