/*
 * Times one model request by starting the clock, calling process and blocking on the delegate's
 * report; construction likewise blocks until loading ends.
 */
#include "bench/support/BareRequest.h"

#include <chrono>

BareRequest::BareRequest() {
    model_->setDelegate(delegate_);
    model_->startLoading(modelFileName, modelFileExtension);
    delegate_->wait();
}

double BareRequest::time(const std::shared_ptr<UIImage>& photo) {
    const auto start = std::chrono::steady_clock::now();
    model_->process(photo);
    const bool succeeded = delegate_->wait();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return succeeded ? elapsed.count() : -1;
}
