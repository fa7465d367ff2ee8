#pragma once

#include <memory>

class UIImage;

// Receives the reports of a CartoonGanModel. The model holds its delegate weakly.
class CartoonGanModelDelegate {
public:
    virtual ~CartoonGanModelDelegate() = default;

    // A load attempt has ended, successful or not.
    virtual void modelDidFinishLoading() = 0;
    // A request could not start or its run failed.
    virtual void modelDidFailProcessing() = 0;
    // A request succeeded; the cartoon has the photo's size in points.
    virtual void modelDidFinishProcessing(std::shared_ptr<UIImage> image) = 0;
};
