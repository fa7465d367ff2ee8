#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Immutable bytes behind an image.
class CGDataProvider {
public:
    explicit CGDataProvider(std::vector<uint8_t> bytes)
        : bytes_(std::make_shared<const std::vector<uint8_t>>(std::move(bytes))) {}
    std::span<const uint8_t> bytes() const { return *bytes_; }
    const std::shared_ptr<const std::vector<uint8_t>>& storage() const { return bytes_; }

private:
    std::shared_ptr<const std::vector<uint8_t>> bytes_;
};

using CGDataProviderRef = std::shared_ptr<const CGDataProvider>;

// Copies the bytes.
CGDataProviderRef CGDataProviderCreateWithCFData(std::span<const uint8_t> data);
