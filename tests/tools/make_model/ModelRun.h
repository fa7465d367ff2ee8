#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct TfLiteModel;
struct TfLiteInterpreter;

// A model in memory with its interpreter, for feeding one float32 input and reading output 0.
class ModelRun {
public:
    explicit ModelRun(std::vector<uint8_t> bytes);

    bool valid() const { return interpreter_ != nullptr; }
    std::vector<int> inputShape() const;
    std::vector<int> outputShape() const;
    bool outputIsFloat() const;
    std::optional<std::vector<float>> run(const std::vector<float>& input);

private:
    std::vector<uint8_t> bytes_; // the model reads from these while it lives
    std::unique_ptr<TfLiteModel, void (*)(TfLiteModel*)> model_;
    std::unique_ptr<TfLiteInterpreter, void (*)(TfLiteInterpreter*)> interpreter_;
};
