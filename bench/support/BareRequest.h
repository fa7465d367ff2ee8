#pragma once

#include "bench/support/WaitingDelegate.h"
#include "cartoon/CartoonGanModel.h"

#include <memory>

// A model runner of the benchmark's own, loaded with the bundle's model: the request alone,
// without a screen around it.
class BareRequest {
public:
    // Returns once the load has ended; a failed one shows in the first request.
    BareRequest();
    // Seconds from process() to the report; negative when the request failed.
    double time(const std::shared_ptr<UIImage>& photo);

private:
    std::shared_ptr<WaitingDelegate> delegate_ = std::make_shared<WaitingDelegate>();
    std::shared_ptr<CartoonGanModel> model_ = CartoonGanModel::make();
};
