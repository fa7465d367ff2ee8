// model_mutations <model.tflite> <count> [seed]
//
// Looks for small changes to a model that crash TensorFlow Lite: tries <count> random
// single-byte changes (offset, new value) in the helper toonbooth-model-check beside this
// program, three at a time, and prints each one whose trial ended by a signal or ran out of
// time, as "<offset>:<value hex> <how it ended>". The test fixtures of crashing models are
// picked from its output.
#include "cartoon/ModelProver.h"
#include "platform/foundation/RegularFile.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int kParallelTrials = 3;

struct Change {
    size_t offset;
    uint8_t value;
};

std::vector<Change> randomChanges(const std::vector<uint8_t>& model, int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> offset(0, model.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    std::vector<Change> changes;
    while (int(changes.size()) < count) {
        const Change change{offset(random), uint8_t(value(random))};
        if (model[change.offset] != change.value) changes.push_back(change);
    }
    return changes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: model_mutations <model.tflite> <count> [seed]\n");
        return 2;
    }
    const auto model = readRegularFile(argv[1], 256u << 20);
    if (!model || model->empty()) {
        std::fprintf(stderr, "model_mutations: cannot read %s\n", argv[1]);
        return 1;
    }
    const auto changes =
        randomChanges(*model, std::atoi(argv[2]), argc > 3 ? unsigned(std::atoi(argv[3])) : 1u);
    std::mutex output;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < kParallelTrials; ++worker) {
        workers.emplace_back([&, worker] {
            ModelProver prover(ModelProver::helperBesideExecutable(), std::chrono::seconds(20));
            for (size_t i = size_t(worker); i < changes.size(); i += kParallelTrials) {
                auto mutated = *model;
                mutated[changes[i].offset] = changes[i].value;
                const auto verdict = prover.proveModel(mutated, "mutation");
                if (verdict || verdict.error().code != 0) continue;
                std::lock_guard lock(output);
                std::printf("%zu:%02x %s\n", changes[i].offset, changes[i].value,
                            verdict.error().localizedDescription.c_str());
                std::fflush(stdout);
            }
        });
    }
    for (auto& worker : workers)
        worker.join();
    return 0;
}
