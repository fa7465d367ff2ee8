#include "platform/ui/views/UIFont.h"

#include "platform/ui/views/FontRegistry.h"

#include <array>
#include <cctype>
#include <pango/pango.h>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct StyleWord {
    std::string_view word;
    int weight;
    bool italic;
};

constexpr std::array<StyleWord, 14> kStyleWords{{
    {"thin", PANGO_WEIGHT_THIN, false},
    {"light", PANGO_WEIGHT_LIGHT, false},
    {"regular", PANGO_WEIGHT_NORMAL, false},
    {"roman", PANGO_WEIGHT_NORMAL, false},
    {"book", PANGO_WEIGHT_BOOK, false},
    {"medium", PANGO_WEIGHT_MEDIUM, false},
    {"demi", PANGO_WEIGHT_SEMIBOLD, false},
    {"semibold", PANGO_WEIGHT_SEMIBOLD, false},
    {"bold", PANGO_WEIGHT_BOLD, false},
    {"heavy", PANGO_WEIGHT_HEAVY, false},
    {"black", PANGO_WEIGHT_HEAVY, false},
    {"italic", -1, true},
    {"oblique", -1, true},
    {"demibold", PANGO_WEIGHT_SEMIBOLD, false},
}};

std::string lowerCopy(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const StyleWord* styleWord(std::string_view word) {
    const std::string lowered = lowerCopy(word);
    for (const auto& style : kStyleWords)
        if (style.word == lowered) return &style;
    return nullptr;
}

struct Parsed {
    std::string family;
    int weight = PANGO_WEIGHT_NORMAL;
    bool italic = false;
};

// "Product Sans Bold" -> family "Product Sans", bold; "ProductSans-Bold" (PostScript style)
// -> the family its letters spell. Trailing style words are peeled off one by one.
std::vector<Parsed> candidates(const std::string& name) {
    std::string spaced = name;
    if (auto dash = name.find('-'); dash != std::string::npos && name.find(' ') == std::string::npos)
        spaced =
            FontRegistry::familyFromFileName(name.substr(0, dash) + ".otf") + " " + name.substr(dash + 1);
    std::vector<std::string> words;
    std::istringstream in(spaced);
    for (std::string word; in >> word;)
        words.push_back(word);
    std::vector<Parsed> out;
    Parsed style;
    for (size_t count = words.size(); count > 0; --count) {
        std::string family = words[0];
        for (size_t i = 1; i < count; ++i)
            family += " " + words[i];
        out.push_back({family, style.weight, style.italic});
        const StyleWord* peeled = styleWord(words[count - 1]);
        if (!peeled) break;
        if (peeled->weight >= 0) style.weight = peeled->weight;
        style.italic = style.italic || peeled->italic;
    }
    return out;
}

std::shared_ptr<UIFont> firstAvailable(std::initializer_list<const char*> families, int weight,
                                       CGFloat size) {
    for (const char* family : families)
        if (FontRegistry::hasFamily(family))
            return std::make_shared<UIFont>(family, family, weight, false, size);
    return std::make_shared<UIFont>("Sans", "Sans", weight, false, size);
}

} // namespace

std::shared_ptr<UIFont> UIFont::fontWithName(const std::string& name, CGFloat pointSize) {
    for (const auto& candidate : candidates(name))
        if (FontRegistry::hasFamily(candidate.family))
            return std::make_shared<UIFont>(name, candidate.family, candidate.weight, candidate.italic,
                                            pointSize);
    return nullptr;
}

std::shared_ptr<UIFont> UIFont::systemFontOfSize(CGFloat pointSize) {
    return firstAvailable({"UI Sans", "Nimbus Sans", "DejaVu Sans"}, PANGO_WEIGHT_NORMAL, pointSize);
}

std::shared_ptr<UIFont> UIFont::boldSystemFontOfSize(CGFloat pointSize) {
    return firstAvailable({"UI Sans", "Nimbus Sans", "DejaVu Sans"}, PANGO_WEIGHT_BOLD, pointSize);
}

UIFont::UIFont(std::string fontName, std::string familyName, int weight, bool italic, CGFloat pointSize)
    : fontName_(std::move(fontName)), familyName_(std::move(familyName)), weight_(weight), italic_(italic),
      pointSize_(pointSize), description_(pango_font_description_new()) {
    pango_font_description_set_family(description_, familyName_.c_str());
    pango_font_description_set_weight(description_, PangoWeight(weight_));
    pango_font_description_set_style(description_, italic_ ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // At 72 dpi a Pango point is one of our points.
    pango_font_description_set_size(description_, int(pointSize_ * PANGO_SCALE + 0.5));
    cacheKey_ = familyName_ + "|" + std::to_string(weight_) + "|" + (italic_ ? "i" : "r") + "|" +
                std::to_string(pointSize_);
}

UIFont::~UIFont() {
    pango_font_description_free(description_);
}

std::shared_ptr<UIFont> UIFont::fontWithSize(CGFloat pointSize) const {
    return std::make_shared<UIFont>(fontName_, familyName_, weight_, italic_, pointSize);
}
