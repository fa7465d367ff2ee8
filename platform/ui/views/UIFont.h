#pragma once

#include "platform/graphics/CGGeometry.h"

#include <memory>
#include <string>

typedef struct _PangoFontDescription PangoFontDescription;

// A font of a registered family at a size in points (one point is one unit at 72 dpi).
class UIFont {
public:
    // Names are a family optionally followed by a style: "Product Sans Bold", "UI Sans".
    // Null when no registered font has that family.
    static std::shared_ptr<UIFont> fontWithName(const std::string& name, CGFloat pointSize);
    // The bundle's interface font, falling back to any sans-serif face.
    static std::shared_ptr<UIFont> systemFontOfSize(CGFloat pointSize);
    static std::shared_ptr<UIFont> boldSystemFontOfSize(CGFloat pointSize);

    UIFont(std::string fontName, std::string familyName, int weight, bool italic, CGFloat pointSize);
    ~UIFont();
    UIFont(const UIFont&) = delete;
    UIFont& operator=(const UIFont&) = delete;

    const std::string& fontName() const { return fontName_; }
    const std::string& familyName() const { return familyName_; }
    CGFloat pointSize() const { return pointSize_; }
    std::shared_ptr<UIFont> fontWithSize(CGFloat pointSize) const;

    // Owned by the font; for text layout.
    const PangoFontDescription* pangoDescription() const { return description_; }
    // Identifies the face and size for caches.
    const std::string& cacheKey() const { return cacheKey_; }

private:
    std::string fontName_;
    std::string familyName_;
    int weight_;
    bool italic_;
    CGFloat pointSize_;
    PangoFontDescription* description_;
    std::string cacheKey_;
};
