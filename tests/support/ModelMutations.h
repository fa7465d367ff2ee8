#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Small changes to the generated cartoon model that crash TensorFlow Lite 2.2 when the model is
// used, kept as (offset, new byte) patches rather than as binary files. Found with
// tools/model_mutations; when the model generator changes, the offsets must be found again
// (ModelProverTest says so: each of these must still fail its trial).
namespace model_mutations {

struct Mutation {
    const char* name; // how the library fails
    std::vector<std::pair<size_t, uint8_t>> patches;
};

const std::vector<Mutation>& crashing();

// The model file of the build's bundle (throws when it is missing).
std::vector<uint8_t> bundledModel();
std::vector<uint8_t> applied(std::vector<uint8_t> model, const Mutation& mutation);

} // namespace model_mutations
