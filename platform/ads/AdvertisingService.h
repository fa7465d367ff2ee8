#pragma once

// Stand-in for the advertising SDK: it starts and does nothing else. Nothing goes over the network.
class AdvertisingService {
public:
    static AdvertisingService* sharedInstance();

    // Records that the service was started; it returns at once.
    void start() { started_ = true; }

    bool isStarted() const { return started_; }

private:
    AdvertisingService() = default;
    bool started_ = false;
};
