#include "tests/support/ModelMutations.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/RegularFile.h"

#include <stdexcept>

namespace model_mutations {

const std::vector<Mutation>& crashing() {
    static const std::vector<Mutation> mutations = {
        {"SIGFPE", {{3789, 0xaa}}},
        {"SIGSEGV", {{401, 0x2d}}},
        {"SIGFPE again", {{9512, 0x8c}}},
        {"SIGABRT", {{32187, 0x20}}},
    };
    return mutations;
}

std::vector<uint8_t> bundledModel() {
    const std::string path = AppPaths::executableFolder() + "/bundle/cartoongan_int8.tflite";
    auto bytes = readRegularFile(path, 64u << 20);
    if (!bytes) throw std::runtime_error("missing model: " + bytes.error().localizedDescription);
    return std::move(bytes).value();
}

std::vector<uint8_t> applied(std::vector<uint8_t> model, const Mutation& mutation) {
    for (const auto& [offset, value] : mutation.patches)
        if (offset < model.size()) model[offset] = value;
    return model;
}

} // namespace model_mutations
