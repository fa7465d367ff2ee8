#pragma once

#include <functional>
#include <memory>

// Stand-in for the advertising SDK: it starts and does nothing else. Nothing goes over the network.
struct GADInitializationStatus {};

class GADMobileAds {
public:
    using CompletionHandler = std::function<void(const GADInitializationStatus&)>;

    static GADMobileAds* sharedInstance();

    // Records that the SDK was started; a given handler is called once, at once.
    void startWithCompletionHandler(CompletionHandler completion);

    bool isStarted() const { return started_; }

private:
    GADMobileAds() = default;
    bool started_ = false;
};
