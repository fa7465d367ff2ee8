#include "cartoon/ModelTrial.h"

#include "cartoon/CartoonGanModelConstants.h"
#include "cartoon/ModelInterpreter.h"
#include "cartoon/ModelTensors.h"
#include "tensorflow/lite/c/c_api.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = static_cast<int>(modelInputSize.width);
constexpr int kHeight = static_cast<int>(modelInputSize.height);

// Diagonal ramps through the whole −1…1 range in each channel, as a photo's values spread.
std::vector<uint8_t> trialInput() {
    std::vector<float> values(size_t(kWidth) * kHeight * 3);
    for (size_t i = 0; i < values.size(); ++i) {
        const size_t pixel = i / 3, x = pixel % kWidth, y = pixel / kWidth, channel = i % 3;
        values[i] = float((x + 2 * y + 85 * channel) % 256) / 127.5f - 1.0f;
    }
    std::vector<uint8_t> bytes(values.size() * sizeof(float));
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

} // namespace

void runModelTrial(std::span<const uint8_t> model) {
    const ModelInterpreter interpreter = makeInterpreter(TfLiteModelCreate(model.data(), model.size()));
    if (!interpreter) return;
    // The runner keeps an interpreter whose allocation failed; its runs then stop at the copy.
    TfLiteInterpreterAllocateTensors(interpreter.get());
    ModelTensors(interpreter.get(), kWidth, kHeight).run(trialInput());
}
