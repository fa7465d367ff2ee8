#include "platform/photos/PHAsset.h"

#include "platform/foundation/AppContainer.h"
#include "platform/photos/PHFetchOptions.h"
#include "platform/photos/PHFetchResult.h"
#include "platform/photos/PhotoLibraryScanner.h"

#include <algorithm>

namespace {

// Ties (photos taken in the same second) fall back to the path, so every fetch lists alike.
void sortByCreationDate(std::vector<std::shared_ptr<PHAsset>>& assets, bool ascending) {
    std::sort(assets.begin(), assets.end(), [ascending](const auto& a, const auto& b) {
        double left = a->creationDate().timeIntervalSince1970();
        double right = b->creationDate().timeIntervalSince1970();
        if (left != right) return ascending ? left < right : left > right;
        return a->filePath() < b->filePath();
    });
}

} // namespace

std::shared_ptr<PHFetchResult> PHAsset::fetchAssetsWithMediaType(PHAssetMediaType mediaType,
                                                                 const PHFetchOptions* options) {
    if (mediaType != PHAssetMediaType::Image) return std::make_shared<PHFetchResult>();
    auto assets = PhotoLibraryScanner::scan(AppContainer::current()->pictures());
    bool ascending = true;
    if (options)
        for (const auto& descriptor : options->sortDescriptors)
            if (descriptor.key == "creationDate") ascending = descriptor.ascending;
    sortByCreationDate(assets, ascending);
    return std::make_shared<PHFetchResult>(std::move(assets));
}
