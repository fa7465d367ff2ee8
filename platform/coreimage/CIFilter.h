#pragma once

#include "platform/coreimage/CIImage.h"

#include <memory>
#include <optional>
#include <string>

inline const std::string kCIInputImageKey = "inputImage";
inline const std::string kCIInputBackgroundImageKey = "inputBackgroundImage";
inline const std::string kCIInputAmountKey = "inputAmount";

// A named image filter: parameters by key in, a recipe out.
class CIFilter : public NSObject {
public:
    // Null for a name this platform has no filter for ("CIMix" is the one it has).
    static std::shared_ptr<CIFilter> filterWithName(const std::string& name);

    const std::string& name() const { return name_; }
    // A null image unsets the key.
    void setValue(const CIFilterValue& value, const std::string& key);
    // The result as a recipe; null when an input it needs is missing.
    virtual CIImageRef outputImage() const = 0;

protected:
    explicit CIFilter(std::string name) : name_(std::move(name)) {}
    // Null, or nothing, when the key is unset or holds the other kind of value.
    CIImageRef imageForKey(const std::string& key) const;
    std::optional<double> numberForKey(const std::string& key) const;

private:
    std::string name_;
    CIFilterParameters values_;
};
