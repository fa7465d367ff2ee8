#pragma once

#include "platform/foundation/Result.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// Proves a model file harmless before this process loads it. TensorFlow Lite 2.2 can crash on
// a damaged model (a few bytes changed are enough) in creation, allocation or invocation, and a
// crash would take the whole application with it. So the helper program toonbooth-model-check,
// beside the executable, first runs the model once as the runner would, in a process of its own
// under a time limit. The verdict is kept for the file's content (SHA-256) for the life of this
// process; a model changed on disk is tried again.
class ModelProver {
public:
    // The helper beside the running executable, with a limit that lets a full-size CartoonGAN
    // (several seconds per invoke) through.
    static ModelProver& shared();
    // The helper program toonbooth-model-check beside the running executable, as helper.
    static std::vector<std::string> helperBesideExecutable();

    // helper: the program and its first arguments; the model file's path is added last.
    ModelProver(std::vector<std::string> helper, std::chrono::milliseconds timeLimit)
        : helper_(std::move(helper)), timeLimit_(timeLimit) {}

    // Success when the model at path survived its trial, now or before. Otherwise why not: the
    // file is not a readable regular file, its trial crashed or ran out of time, or the helper
    // could not be run (that last is not remembered: the next call tries again).
    Result<void> prove(const std::string& path);
    // The same for a model in memory; name says which in messages.
    Result<void> proveModel(const std::vector<uint8_t>& model, const std::string& name);

    // Trials run so far (a remembered verdict runs none).
    size_t trialsRun() const;

private:
    Result<void> runTrial(const std::vector<uint8_t>& model, const std::string& name);

    std::vector<std::string> helper_;
    std::chrono::milliseconds timeLimit_;
    mutable std::mutex mutex_; // one trial at a time: two screens loading one model wait for one verdict
    std::map<std::string, Result<void>> verdicts_;
    size_t trials_ = 0;
};
