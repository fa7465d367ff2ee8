#include "platform/ads/GADMobileAds.h"

GADMobileAds* GADMobileAds::sharedInstance() {
    static GADMobileAds instance;
    return &instance;
}

void GADMobileAds::startWithCompletionHandler(CompletionHandler completion) {
    started_ = true;
    if (completion) completion(GADInitializationStatus{});
}
