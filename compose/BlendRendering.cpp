#include "compose/BlendRendering.h"

#include "platform/coreimage/CIContext.h"
#include "platform/coreimage/CIFilter.h"
#include "platform/graphics/ImageFitting.h"
#include "platform/graphics/UIGraphics.h"

#include <algorithm>

namespace {

constexpr CGFloat kBlendSide = 1024;

} // namespace

CIImageRef blendImages(const CIImageRef& background, const CIImageRef& input, double amount) {
    if (!input) return background;
    CIImageRef mixed = input->imageByApplyingFilter(
        "CIMix", {{kCIInputBackgroundImageKey, background}, {kCIInputAmountKey, amount}});
    return mixed ? mixed : background;
}

std::shared_ptr<UIImage> renderedBlend(const UIImage& first, const UIImage& second, float amount) {
    const CIImageRef background = CIImage::imageWithCGImage(first.CGImage());
    const CIImageRef input = CIImage::imageWithCGImage(second.CGImage());
    if (!background || !input) return nullptr;
    const CIImageRef result = blendImages(background, input, double(amount));
    const CGImageRef bitmap = CIContext::contextWithOptions({})->createCGImage(result, result->extent());
    return UIImage::imageWithCGImage(bitmap, 1.0, UIImageOrientation::Up);
}

std::shared_ptr<UIImage> imageSizedForBlend(const UIImage& picked) {
    const CGSize size = picked.size();
    if (!picked.CGImage() || !(size.width > 0) || !(size.height > 0)) return nullptr;
    const CGFloat s = fitScale(size, CGSizeMake(kBlendSide, kBlendSide), ImageFitMode::AspectFit);
    // A side that would shrink below one pixel (a sliver of a photo) keeps one.
    const CGSize target =
        CGSizeMake(std::max<CGFloat>(1, size.width * s), std::max<CGFloat>(1, size.height * s));
    UIGraphicsBeginImageContextWithOptions(target, false, 1.0);
    picked.drawInRect(CGRectMake(0, 0, target.width, target.height));
    auto resized = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return resized;
}
