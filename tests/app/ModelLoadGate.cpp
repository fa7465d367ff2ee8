#include "ModelLoadGate.h"

#include "tensorflow/lite/c/c_api.h"

#include <condition_variable>
#include <dlfcn.h>
#include <mutex>

namespace {

std::mutex mutex;
std::condition_variable opened;
bool closed = false;

} // namespace

void ModelLoadGate::close() {
    std::lock_guard lock(mutex);
    closed = true;
}

void ModelLoadGate::open() {
    {
        std::lock_guard lock(mutex);
        closed = false;
    }
    opened.notify_all();
}

// Stands in front of the library's own function: the runner's load passes through here.
extern "C" TfLiteModel* TfLiteModelCreateFromFile(const char* modelPath) {
    {
        std::unique_lock lock(mutex);
        opened.wait(lock, [] { return !closed; });
    }
    using Create = TfLiteModel* (*)(const char*);
    static const auto library = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "TfLiteModelCreateFromFile"));
    return library ? library(modelPath) : nullptr;
}
