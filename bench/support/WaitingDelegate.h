#pragma once

#include "cartoon/CartoonGanModelDelegate.h"

#include <condition_variable>
#include <memory>
#include <mutex>

// Lets a benchmark wait for a model runner's reports, one at a time.
class WaitingDelegate : public CartoonGanModelDelegate {
public:
    void modelDidFinishLoading() override { signal(true); }
    void modelDidFailProcessing() override { signal(false); }
    void modelDidFinishProcessing(std::shared_ptr<UIImage>) override { signal(true); }
    // Blocks until the next report; false when it was a failure.
    bool wait();

private:
    void signal(bool succeeded);

    std::mutex mutex_;
    std::condition_variable changed_;
    bool reported_ = false;
    bool succeeded_ = false;
};
