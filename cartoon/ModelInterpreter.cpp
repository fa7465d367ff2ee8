#include "cartoon/ModelInterpreter.h"

#include "tensorflow/lite/c/c_api.h"

ModelInterpreter makeInterpreter(TfLiteModel* model) {
    if (!model) return nullptr;
    TfLiteInterpreterOptions* options = TfLiteInterpreterOptionsCreate();
    if (!options) {
        TfLiteModelDelete(model);
        return nullptr;
    }
    TfLiteInterpreter* interpreter = TfLiteInterpreterCreate(model, options);
    TfLiteInterpreterOptionsDelete(options);
    TfLiteModelDelete(model);
    if (!interpreter) return nullptr;
    return ModelInterpreter(interpreter, TfLiteInterpreterDelete);
}
