// The cartoon pipeline on a 4032 x 3024 photo: both conversions, the model's invoke with the
// library's default options, and a whole request from process() to its report.
// --anchor_model=PATH also times another model's invoke in the same run (BM_InvokeAnchor), e.g. the
// model of an earlier commit, for a ratio that the machine's load does not skew.
#include "bench/support/BareRequest.h"
#include "bench/support/CameraPhoto.h"
#include "cartoon/CartoonGanModel.h"
#include "cartoon/ImageTensorConversion.h"
#include "cartoon/ModelProver.h"
#include "platform/foundation/Bundle.h"
#include "tensorflow/lite/c/c_api.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kSide = 512;
constexpr double kPhotoWidth = 4032;
constexpr double kPhotoHeight = 3024;

std::string bundlePath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bundle").string();
}

// A test photo scaled up to a full camera frame (kPhotoWidth x kPhotoHeight).
const std::shared_ptr<UIImage>& photo() {
    static const auto image = bench_support::cameraPhoto();
    return image;
}

struct Interpreter {
    std::unique_ptr<TfLiteInterpreter, void (*)(TfLiteInterpreter*)> handle{nullptr, TfLiteInterpreterDelete};

    explicit Interpreter(const std::string& path = bundlePath() + "/cartoongan_int8.tflite") {
        TfLiteModel* model = TfLiteModelCreateFromFile(path.c_str());
        if (!model) return;
        TfLiteInterpreterOptions* options = TfLiteInterpreterOptionsCreate();
        handle.reset(TfLiteInterpreterCreate(model, options));
        TfLiteInterpreterOptionsDelete(options);
        TfLiteModelDelete(model);
        if (handle && TfLiteInterpreterAllocateTensors(handle.get()) != kTfLiteOk) handle.reset();
    }
    bool feed(const std::vector<uint8_t>& input) const {
        return TfLiteTensorCopyFromBuffer(TfLiteInterpreterGetInputTensor(handle.get(), 0), input.data(),
                                          input.size()) == kTfLiteOk;
    }
    std::vector<uint8_t> output() const {
        const TfLiteTensor* tensor = TfLiteInterpreterGetOutputTensor(handle.get(), 0);
        const auto* data = static_cast<const uint8_t*>(TfLiteTensorData(tensor));
        return {data, data + TfLiteTensorByteSize(tensor)};
    }
};

void BM_ImageToInputData(benchmark::State& state) {
    if (!photo()) return state.SkipWithError("no photo");
    for (auto _ : state)
        benchmark::DoNotOptimize(imageToInputData(photo()->CGImage(), kSide, kSide, 0));
}
BENCHMARK(BM_ImageToInputData)->Unit(benchmark::kMillisecond);

void invoke(benchmark::State& state, const Interpreter& interpreter) {
    const auto input = photo() ? imageToInputData(photo()->CGImage(), kSide, kSide, 0) : std::nullopt;
    if (!interpreter.handle || !input || !interpreter.feed(*input))
        return state.SkipWithError("no model or input");
    for (auto _ : state)
        benchmark::DoNotOptimize(TfLiteInterpreterInvoke(interpreter.handle.get()));
}

void BM_Invoke(benchmark::State& state) {
    invoke(state, Interpreter());
}
BENCHMARK(BM_Invoke)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OutputDataToImage(benchmark::State& state) {
    const Interpreter interpreter;
    const auto input = photo() ? imageToInputData(photo()->CGImage(), kSide, kSide, 0) : std::nullopt;
    if (!interpreter.handle || !input || !interpreter.feed(*input) ||
        TfLiteInterpreterInvoke(interpreter.handle.get()) != kTfLiteOk)
        return state.SkipWithError("no model output");
    const auto output = interpreter.output();
    for (auto _ : state)
        benchmark::DoNotOptimize(outputDataToImage(output, kSide, kSide, kPhotoWidth, kPhotoHeight));
}
BENCHMARK(BM_OutputDataToImage)->Unit(benchmark::kMillisecond);

void BM_Process(benchmark::State& state) {
    Bundle::setMainBundlePath(bundlePath());
    BareRequest request;
    for (auto _ : state)
        if (request.time(photo()) < 0) return state.SkipWithError("the request failed");
}
BENCHMARK(BM_Process)->Unit(benchmark::kMillisecond)->UseRealTime();

// Takes --anchor_model=PATH out of the arguments; empty when it isn't there.
std::string takeAnchorModel(int& argc, char** argv) {
    const std::string flag = "--anchor_model=";
    std::string path;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with(flag))
            path = argument.substr(flag.size());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return path;
}

std::string modelPath() {
    return bundlePath() + "/" + modelFileName + "." + modelFileExtension;
}

ModelProver freshProver() {
    return ModelProver(ModelProver::helperBesideExecutable(), std::chrono::seconds(30));
}

// What the load did before it was guarded: the interpreter and its tensors.
void BM_LoadInProcess(benchmark::State& state) {
    for (auto _ : state)
        if (!Interpreter().handle) return state.SkipWithError("the model does not load");
}
BENCHMARK(BM_LoadInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProveUncached(benchmark::State& state) {
    for (auto _ : state) {
        auto prover = freshProver();
        if (!prover.prove(modelPath())) return state.SkipWithError("the model failed its trial");
    }
}
BENCHMARK(BM_ProveUncached)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProveCached(benchmark::State& state) {
    auto prover = freshProver();
    if (!prover.prove(modelPath())) return state.SkipWithError("the model failed its trial");
    for (auto _ : state)
        benchmark::DoNotOptimize(prover.prove(modelPath()).ok());
}
BENCHMARK(BM_ProveCached)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const std::string anchor = takeAnchorModel(argc, argv);
    if (!anchor.empty()) {
        benchmark::RegisterBenchmark(
            "BM_InvokeAnchor", [anchor](benchmark::State& state) { invoke(state, Interpreter(anchor)); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
