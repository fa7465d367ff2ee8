#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Far above any image-to-image model of this kind (a full-size cartoon generator is about 41 MB).
inline constexpr size_t kMaxModelBytes = 256u << 20;
// toonbooth-model-check's exit status when it cannot read the model it was given.
inline constexpr int kHelperCannotRead = 2;

// What the runner does with a model, once, on a fixed picture: create the model and the
// interpreter, allocate the tensors, copy the input in, invoke, read the output. The helper
// program toonbooth-model-check does this before the application trusts a model file. It
// returns whatever the library answers; a model that would take a process down takes down the
// one that runs this.
void runModelTrial(std::span<const uint8_t> model);
