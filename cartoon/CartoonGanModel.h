#pragma once

#include "cartoon/CartoonGanModelConstants.h"
#include "cartoon/CartoonGanModelDelegate.h"
#include "cartoon/ModelInterpreter.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/graphics/UIImage.h"

#include <memory>
#include <mutex>
#include <string>

struct TfLiteInterpreter;

// Runs the cartoon model on its own serial queue: loads it once, then turns each photo into a
// cartoon of the same size and reports to its delegate. Queued work holds the model, so it
// must be owned by a shared_ptr (see make()).
class CartoonGanModel : public std::enable_shared_from_this<CartoonGanModel> {
public:
    using Interpreter = ModelInterpreter;

    static std::shared_ptr<CartoonGanModel> make();
    CartoonGanModel(const CartoonGanModel&) = delete;
    CartoonGanModel& operator=(const CartoonGanModel&) = delete;

    std::shared_ptr<CartoonGanModelDelegate> delegate() const;
    void setDelegate(std::weak_ptr<CartoonGanModelDelegate> delegate);

    // Returns at once; the load runs on the model's queue and ends in modelDidFinishLoading.
    void startLoading(const std::string& modelName, const std::string& fileExtension);
    // Returns at once; ends in exactly one report while a delegate exists.
    void process(const std::shared_ptr<UIImage>& image);

private:
    CartoonGanModel();

    void loadModel(const std::string& modelName, const std::string& fileExtension);
    void runModel(const CGImageRef& bitmap, const std::shared_ptr<UIImage>& image,
                  const Interpreter& interpreter);
    std::shared_ptr<UIImage> cartoonOf(const CGImageRef& bitmap, const UIImage& image,
                                       TfLiteInterpreter* interpreter) const;

    Interpreter interpreter() const;
    void setInterpreter(Interpreter interpreter);

    void reportFinishLoading() const;
    void reportFailure() const;
    void reportSuccess(std::shared_ptr<UIImage> cartoon) const;

    // Guards delegate_ and interpreter_, which the caller's queue and the model's queue share;
    // held only to read or write them.
    mutable std::mutex mutex_;
    std::weak_ptr<CartoonGanModelDelegate> delegate_;
    Interpreter interpreter_;
    const std::shared_ptr<DispatchQueue> queue_;
};
