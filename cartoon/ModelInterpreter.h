#pragma once

#include <memory>

struct TfLiteInterpreter;
struct TfLiteModel;

using ModelInterpreter = std::shared_ptr<TfLiteInterpreter>;

// The interpreter for a model, with the options left as created (no thread count, error
// reporter or delegate). The model and the options only serve to build it: both are deleted
// here, whatever the outcome. Null when the model is null or the interpreter cannot be made.
ModelInterpreter makeInterpreter(TfLiteModel* model);
