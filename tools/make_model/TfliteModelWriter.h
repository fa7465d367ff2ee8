#pragma once

#include "tools/make_model/TfliteSchema.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TfliteQuantization {
    float scale = 1.0f;
    int64_t zeroPoint = 0;
};

struct TfliteTensorDesc {
    std::vector<int32_t> shape;
    tflite_schema::TensorType type = tflite_schema::TensorType::Float32;
    uint32_t buffer = 0; // 0: no constant data
    std::string name;
    std::optional<TfliteQuantization> quantization;
};

// Collects buffers, tensors and operators of a one-subgraph model and serialises them as a .tflite
// FlatBuffer. Indices returned by the add methods are the ones the file uses.
class TfliteModelWriter {
public:
    TfliteModelWriter();

    uint32_t addBuffer(std::vector<uint8_t> bytes);
    int addTensor(TfliteTensorDesc tensor);
    void addOperator(tflite_schema::BuiltinOp op, std::vector<int> inputs, std::vector<int> outputs,
                     tflite_schema::OperatorOptions options);
    void setInputs(std::vector<int> tensors) { inputs_ = std::move(tensors); }
    void setOutputs(std::vector<int> tensors) { outputs_ = std::move(tensors); }

    const TfliteTensorDesc& tensor(int index) const { return tensors_.at(static_cast<size_t>(index)); }
    size_t operatorCount() const { return operators_.size(); }

    std::vector<uint8_t> serialize() const;

private:
    struct Operator {
        int opcodeIndex = 0;
        std::vector<int> inputs;
        std::vector<int> outputs;
        tflite_schema::OperatorOptions options;
    };

    int opcodeIndex(tflite_schema::BuiltinOp op);

    std::vector<std::vector<uint8_t>> buffers_;
    std::vector<TfliteTensorDesc> tensors_;
    std::vector<tflite_schema::BuiltinOp> opcodes_;
    std::vector<Operator> operators_;
    std::vector<int> inputs_;
    std::vector<int> outputs_;
};

// Writes the bytes under a temporary name next to path, then renames, so a failed run leaves no
// half-written model behind.
bool writeModelFile(const std::string& path, const std::vector<uint8_t>& bytes);
