// make_assets OUTPUT_DIR [NAME_PREFIX]
// Draws the bundle's stock images and icons into OUTPUT_DIR, in parallel. With a prefix,
// only the files whose names start with it (handy while tuning one family).

#include "tools/make_assets/Asset.h"
#include "tools/make_assets/AssetWriter.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace {

AssetList allAssets() {
    AssetList all;
    for (AssetList (*family)() : {blendBackgroundAssets, shapeAssets, blendImageAssets, backgroundAssets,
                                  placeholderAssets, iconAssets, appIconAssets}) {
        AssetList part = family();
        std::move(part.begin(), part.end(), std::back_inserter(all));
    }
    return all;
}

AssetList selected(AssetList all, const std::string& prefix) {
    std::erase_if(all, [&](const Asset& a) { return !a.fileName.starts_with(prefix); });
    return all;
}

// Draws and writes every asset on a small pool of threads; returns the number of failures.
int produce(const AssetList& assets, const std::filesystem::path& folder) {
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex printing;
    auto work = [&] {
        for (size_t i = next++; i < assets.size(); i = next++) {
            std::string error = writeAsset(assets[i].draw(), folder / assets[i].fileName);
            if (error.empty()) continue;
            ++failures;
            std::lock_guard lock(printing);
            std::fprintf(stderr, "make_assets: %s: %s\n", assets[i].fileName.c_str(), error.c_str());
        }
    };
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::jthread> pool;
    for (unsigned i = 0; i < count; ++i)
        pool.emplace_back(work);
    pool.clear();
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_assets OUTPUT_DIR [NAME_PREFIX]\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "make_assets: %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    AssetList assets = selected(allAssets(), argc == 3 ? argv[2] : "");
    return produce(assets, folder) == 0 ? 0 : 1;
}
