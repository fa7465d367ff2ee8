// The price of proving the cartoon model in toonbooth-model-check before the runner loads it,
// against what it guards and delays: the load in this process (interpreter and tensors) and one
// cartoon request on a 4032 x 3024 photo. The first load of a model's content pays an uncached
// proof; every later load (a remembered verdict) only reads and hashes the file.
//
// Goal: an uncached proof under 300 ms, a cached one too small to see beside the load.
// Run with --benchmark_repetitions=10 --benchmark_report_aggregates_only=true for medians.
#include "cartoon/CartoonGanModel.h"
#include "cartoon/ImageTensorConversion.h"
#include "cartoon/ModelInterpreter.h"
#include "cartoon/ModelProver.h"
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Bundle.h"
#include "tensorflow/lite/c/c_api.h"
#include "tests/support/TestData.h"

#include <benchmark/benchmark.h>
#include <condition_variable>
#include <mutex>

namespace {

std::string modelPath() {
    return AppPaths::executableFolder() + "/bundle/" + modelFileName + "." + modelFileExtension;
}

ModelProver freshProver() {
    return ModelProver({AppPaths::executableFolder() + "/toonbooth-model-check"}, std::chrono::seconds(30));
}

// The anchor: what the load did before it was guarded.
void BM_LoadInProcess(benchmark::State& state) {
    for (auto _ : state) {
        const auto interpreter = makeInterpreter(TfLiteModelCreateFromFile(modelPath().c_str()));
        if (!interpreter || TfLiteInterpreterAllocateTensors(interpreter.get()) != kTfLiteOk)
            return state.SkipWithError("the model does not load");
    }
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
BENCHMARK(BM_ProveCached)->Unit(benchmark::kMicrosecond)->UseRealTime();

class WaitingDelegate : public CartoonGanModelDelegate {
public:
    void modelDidFinishLoading() override { signal(true); }
    void modelDidFailProcessing() override { signal(false); }
    void modelDidFinishProcessing(std::shared_ptr<UIImage>) override { signal(true); }
    bool wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return reported_; });
        reported_ = false;
        return succeeded_;
    }

private:
    void signal(bool succeeded) {
        std::lock_guard lock(mutex_);
        reported_ = true;
        succeeded_ = succeeded;
        changed_.notify_one();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    bool reported_ = false;
    bool succeeded_ = false;
};

// The second anchor: one cartoon request, from process() to its report.
void BM_CartoonRequest(benchmark::State& state) {
    const auto source = test_data::orientationPhoto("Landscape_1");
    const auto photo = UIImage::imageWithCGImage(resizedCGImage(source->CGImage(), 4032, 3024));
    Bundle::setMainBundlePath(AppPaths::executableFolder() + "/bundle");
    const auto delegate = std::make_shared<WaitingDelegate>();
    const auto model = CartoonGanModel::make();
    model->setDelegate(delegate);
    model->startLoading(modelFileName, modelFileExtension);
    delegate->wait();
    for (auto _ : state) {
        model->process(photo);
        if (!delegate->wait()) return state.SkipWithError("the request failed");
    }
}
BENCHMARK(BM_CartoonRequest)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
