#include "tools/make_model/TfliteModelWriter.h"

#include <algorithm>
#include <cstdio>
#include <flatbuffers/flatbuffers.h>
#include <fstream>

namespace {

using flatbuffers::FieldIndexToOffset;
using Builder = flatbuffers::FlatBufferBuilder;
using TableOffset = flatbuffers::Offset<void>;

constexpr uint32_t kSchemaVersion = 3;
constexpr size_t kBufferAlignment = 16;

TableOffset endTable(Builder& fbb, flatbuffers::uoffset_t start) {
    return TableOffset(fbb.EndTable(start));
}

TableOffset writeBuffer(Builder& fbb, const std::vector<uint8_t>& bytes) {
    flatbuffers::Offset<flatbuffers::Vector<uint8_t>> data;
    if (!bytes.empty()) {
        fbb.ForceVectorAlignment(bytes.size(), sizeof(uint8_t), kBufferAlignment);
        data = fbb.CreateVector(bytes);
    }
    const auto start = fbb.StartTable();
    if (!bytes.empty()) fbb.AddOffset(FieldIndexToOffset(0), data);
    return endTable(fbb, start);
}

TableOffset writeQuantization(Builder& fbb, const TfliteQuantization& quantization) {
    const auto scale = fbb.CreateVector(std::vector<float>{quantization.scale});
    const auto zeroPoint = fbb.CreateVector(std::vector<int64_t>{quantization.zeroPoint});
    const auto start = fbb.StartTable();
    fbb.AddOffset(FieldIndexToOffset(2), scale);
    fbb.AddOffset(FieldIndexToOffset(3), zeroPoint);
    fbb.AddElement<int32_t>(FieldIndexToOffset(6), 0, 0);
    return endTable(fbb, start);
}

TableOffset writeTensor(Builder& fbb, const TfliteTensorDesc& tensor) {
    const auto shape = fbb.CreateVector(tensor.shape);
    const auto name = fbb.CreateString(tensor.name);
    TableOffset quantization;
    if (tensor.quantization) quantization = writeQuantization(fbb, *tensor.quantization);
    const auto start = fbb.StartTable();
    fbb.AddOffset(FieldIndexToOffset(0), shape);
    fbb.AddElement<int8_t>(FieldIndexToOffset(1), static_cast<int8_t>(tensor.type), 0);
    fbb.AddElement<uint32_t>(FieldIndexToOffset(2), tensor.buffer, 0);
    fbb.AddOffset(FieldIndexToOffset(3), name);
    if (tensor.quantization) fbb.AddOffset(FieldIndexToOffset(4), quantization);
    return endTable(fbb, start);
}

TableOffset writeOptions(Builder& fbb, const tflite_schema::OperatorOptions& options) {
    const auto start = fbb.StartTable();
    for (const auto& field : options.fields) {
        if (field.isByte)
            fbb.AddElement<int8_t>(FieldIndexToOffset(field.id), static_cast<int8_t>(field.value), 0);
        else
            fbb.AddElement<int32_t>(FieldIndexToOffset(field.id), field.value, 0);
    }
    return endTable(fbb, start);
}

TableOffset writeOpcode(Builder& fbb, tflite_schema::BuiltinOp op) {
    const auto start = fbb.StartTable();
    fbb.AddElement<int8_t>(FieldIndexToOffset(0), static_cast<int8_t>(op), 0);
    fbb.AddElement<int32_t>(FieldIndexToOffset(2), 1, 0);
    return endTable(fbb, start);
}

} // namespace

TfliteModelWriter::TfliteModelWriter() {
    buffers_.emplace_back();
}

uint32_t TfliteModelWriter::addBuffer(std::vector<uint8_t> bytes) {
    buffers_.push_back(std::move(bytes));
    return static_cast<uint32_t>(buffers_.size() - 1);
}

int TfliteModelWriter::addTensor(TfliteTensorDesc tensor) {
    tensors_.push_back(std::move(tensor));
    return static_cast<int>(tensors_.size() - 1);
}

void TfliteModelWriter::addOperator(tflite_schema::BuiltinOp op, std::vector<int> inputs,
                                    std::vector<int> outputs, tflite_schema::OperatorOptions options) {
    operators_.push_back({opcodeIndex(op), std::move(inputs), std::move(outputs), std::move(options)});
}

int TfliteModelWriter::opcodeIndex(tflite_schema::BuiltinOp op) {
    const auto found = std::find(opcodes_.begin(), opcodes_.end(), op);
    if (found != opcodes_.end()) return static_cast<int>(found - opcodes_.begin());
    opcodes_.push_back(op);
    return static_cast<int>(opcodes_.size() - 1);
}

std::vector<uint8_t> TfliteModelWriter::serialize() const {
    Builder fbb(1 << 20);
    fbb.ForceDefaults(true);

    std::vector<TableOffset> buffers;
    for (const auto& bytes : buffers_)
        buffers.push_back(writeBuffer(fbb, bytes));
    std::vector<TableOffset> tensors;
    for (const auto& tensor : tensors_)
        tensors.push_back(writeTensor(fbb, tensor));
    std::vector<TableOffset> operators;
    for (const auto& op : operators_) {
        const auto inputs = fbb.CreateVector(op.inputs);
        const auto outputs = fbb.CreateVector(op.outputs);
        const auto options = writeOptions(fbb, op.options);
        const auto start = fbb.StartTable();
        fbb.AddElement<uint32_t>(FieldIndexToOffset(0), static_cast<uint32_t>(op.opcodeIndex), 0);
        fbb.AddOffset(FieldIndexToOffset(1), inputs);
        fbb.AddOffset(FieldIndexToOffset(2), outputs);
        fbb.AddElement<uint8_t>(FieldIndexToOffset(3), op.options.unionType, 0);
        if (op.options.unionType != 0) fbb.AddOffset(FieldIndexToOffset(4), options);
        operators.push_back(endTable(fbb, start));
    }
    std::vector<TableOffset> opcodes;
    for (const auto op : opcodes_)
        opcodes.push_back(writeOpcode(fbb, op));

    const auto tensorVector = fbb.CreateVector(tensors);
    const auto inputVector = fbb.CreateVector(inputs_);
    const auto outputVector = fbb.CreateVector(outputs_);
    const auto operatorVector = fbb.CreateVector(operators);
    const auto subgraphName = fbb.CreateString("main");
    auto start = fbb.StartTable();
    fbb.AddOffset(FieldIndexToOffset(0), tensorVector);
    fbb.AddOffset(FieldIndexToOffset(1), inputVector);
    fbb.AddOffset(FieldIndexToOffset(2), outputVector);
    fbb.AddOffset(FieldIndexToOffset(3), operatorVector);
    fbb.AddOffset(FieldIndexToOffset(4), subgraphName);
    const auto subgraph = endTable(fbb, start);

    const auto opcodeVector = fbb.CreateVector(opcodes);
    const auto subgraphVector = fbb.CreateVector(std::vector<TableOffset>{subgraph});
    const auto description = fbb.CreateString("toonbooth make_model");
    const auto bufferVector = fbb.CreateVector(buffers);
    start = fbb.StartTable();
    fbb.AddElement<uint32_t>(FieldIndexToOffset(0), kSchemaVersion, 0);
    fbb.AddOffset(FieldIndexToOffset(1), opcodeVector);
    fbb.AddOffset(FieldIndexToOffset(2), subgraphVector);
    fbb.AddOffset(FieldIndexToOffset(3), description);
    fbb.AddOffset(FieldIndexToOffset(4), bufferVector);
    const auto model = endTable(fbb, start);
    fbb.Finish(model, "TFL3");
    return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

bool writeModelFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temporary = path + ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}
