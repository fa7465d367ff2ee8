#include "cartoon/CartoonGanModel.h"

#include "cartoon/ImageTensorConversion.h"
#include "cartoon/ModelInterpreter.h"
#include "cartoon/ModelProver.h"
#include "cartoon/ModelTensors.h"
#include "platform/foundation/Bundle.h"
#include "tensorflow/lite/c/c_api.h"

#include <utility>

namespace {

constexpr int kModelWidth = static_cast<int>(modelInputSize.width);
constexpr int kModelHeight = static_cast<int>(modelInputSize.height);

// A model file is loaded here only after it survived its trial in a helper process.
CartoonGanModel::Interpreter createInterpreter(const std::string& path) {
    if (!ModelProver::shared().prove(path)) return nullptr;
    return makeInterpreter(TfLiteModelCreateFromFile(path.c_str()));
}

} // namespace

std::shared_ptr<CartoonGanModel> CartoonGanModel::make() {
    return std::shared_ptr<CartoonGanModel>(new CartoonGanModel());
}

CartoonGanModel::CartoonGanModel() : queue_(DispatchQueue::makeSerial("com.zembrik7.CartoonGan.serial")) {}

std::shared_ptr<CartoonGanModelDelegate> CartoonGanModel::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

void CartoonGanModel::setDelegate(std::weak_ptr<CartoonGanModelDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

CartoonGanModel::Interpreter CartoonGanModel::interpreter() const {
    std::lock_guard lock(mutex_);
    return interpreter_;
}

void CartoonGanModel::setInterpreter(Interpreter interpreter) {
    Interpreter previous;
    {
        std::lock_guard lock(mutex_);
        previous = std::exchange(interpreter_, std::move(interpreter));
    }
}

void CartoonGanModel::startLoading(const std::string& modelName, const std::string& fileExtension) {
    queue_->async(
        [self = shared_from_this(), modelName, fileExtension] { self->loadModel(modelName, fileExtension); });
}

void CartoonGanModel::loadModel(const std::string& modelName, const std::string& fileExtension) {
    if (const auto path = Bundle::mainBundle().pathForResource(modelName, fileExtension)) {
        if (Interpreter interpreter = createInterpreter(*path)) {
            setInterpreter(interpreter);
            // A failed allocation is not fatal here: later runs find no tensor data and fail.
            TfLiteInterpreterAllocateTensors(interpreter.get());
        }
    }
    reportFinishLoading();
}

void CartoonGanModel::process(const std::shared_ptr<UIImage>& image) {
    Interpreter interpreter = this->interpreter();
    if (!interpreter) {
        reportFailure();
        return;
    }
    CGImageRef bitmap = image ? image->CGImage() : nullptr;
    if (!bitmap) {
        reportFailure();
        return;
    }
    queue_->async([self = shared_from_this(), bitmap = std::move(bitmap), image,
                   interpreter = std::move(interpreter)] { self->runModel(bitmap, image, interpreter); });
}

void CartoonGanModel::runModel(const CGImageRef& bitmap, const std::shared_ptr<UIImage>& image,
                               const Interpreter& interpreter) {
    if (auto cartoon = cartoonOf(bitmap, *image, interpreter.get()))
        reportSuccess(std::move(cartoon));
    else
        reportFailure();
}

std::shared_ptr<UIImage> CartoonGanModel::cartoonOf(const CGImageRef& bitmap, const UIImage& image,
                                                    TfLiteInterpreter* interpreter) const {
    const auto input =
        imageToInputData(bitmap, kModelWidth, kModelHeight, static_cast<int>(image.imageOrientation()));
    if (!input) return nullptr;
    const auto output = ModelTensors(interpreter, kModelWidth, kModelHeight).run(*input);
    if (!output) return nullptr;
    const CGSize size = image.size();
    return outputDataToImage(*output, kModelWidth, kModelHeight, size.width, size.height);
}

void CartoonGanModel::reportFinishLoading() const {
    if (const auto delegate = this->delegate()) delegate->modelDidFinishLoading();
}

void CartoonGanModel::reportFailure() const {
    if (const auto delegate = this->delegate()) delegate->modelDidFailProcessing();
}

void CartoonGanModel::reportSuccess(std::shared_ptr<UIImage> cartoon) const {
    if (const auto delegate = this->delegate()) delegate->modelDidFinishProcessing(std::move(cartoon));
}
