#include "platform/coreimage/CIFilter.h"

#include "platform/coreimage/CIMixFilter.h"

std::shared_ptr<CIFilter> CIFilter::filterWithName(const std::string& name) {
    if (name == CIMixFilter::kName) return std::make_shared<CIMixFilter>();
    return nullptr;
}

void CIFilter::setValue(const CIFilterValue& value, const std::string& key) {
    values_.insert_or_assign(key, value);
}

CIImageRef CIFilter::imageForKey(const std::string& key) const {
    const auto it = values_.find(key);
    const CIImageRef* image = it == values_.end() ? nullptr : std::get_if<CIImageRef>(&it->second);
    return image ? *image : nullptr;
}

std::optional<double> CIFilter::numberForKey(const std::string& key) const {
    const auto it = values_.find(key);
    const double* number = it == values_.end() ? nullptr : std::get_if<double>(&it->second);
    return number ? std::optional<double>(*number) : std::nullopt;
}
