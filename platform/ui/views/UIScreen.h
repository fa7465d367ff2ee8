#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/graphics/CGGeometry.h"

#include <memory>

// The screen that the hosts show: 390 x 844 points at two pixels per point.
class UIScreen : public NSObject {
public:
    static std::shared_ptr<UIScreen> mainScreen();

    CGRect bounds() const { return CGRectMake(0, 0, 390, 844); }
    CGFloat scale() const { return 2; }
};
