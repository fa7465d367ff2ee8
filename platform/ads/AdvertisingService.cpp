#include "platform/ads/AdvertisingService.h"

AdvertisingService* AdvertisingService::sharedInstance() {
    static AdvertisingService instance;
    return &instance;
}
