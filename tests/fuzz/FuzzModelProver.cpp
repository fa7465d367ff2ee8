// Model files from outside, through the prover: whatever the bytes, this process gets a
// verdict and stays up, and the verdict holds when asked again. The trial itself runs in
// toonbooth-model-check beside this program, which may crash as it likes.
#include "cartoon/ModelProver.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ModelProver prover(ModelProver::helperBesideExecutable(), std::chrono::seconds(20));
    const std::vector<uint8_t> model(data, data + size);
    const auto first = prover.proveModel(model, "fuzz.tflite");
    const size_t trials = prover.trialsRun();
    const auto second = prover.proveModel(model, "fuzz.tflite");
    const bool remembered = first.ok() || first.error().code == 0;
    if (remembered && (second.ok() != first.ok() || prover.trialsRun() != trials)) std::abort();
    return 0;
}
