#include "platform/ui/views/FontRegistry.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <map>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <vector>

namespace {

struct Registry {
    FcConfig* config = nullptr; // null: fontconfig's current configuration
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    std::vector<std::string> files;
    std::map<std::string, bool> familyCache;
    bool bundleTried = false;
};

// One per process: fontconfig's application fonts and Pango's font map belong to the process,
// so every application draws with the same registered fonts.
Registry& registry() {
    static Registry r;
    return r;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool isFontFile(const std::filesystem::path& path) {
    const std::string ext = lower(path.extension().string());
    return ext == ".otf" || ext == ".ttf" || ext == ".ttc";
}

std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A scan-time rule: the file also belongs to the family its name spells.
void addFamilyRule(FcConfig* config, const std::string& file, const std::string& family) {
    const std::string xml =
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
        "<match target=\"scan\"><test name=\"file\"><string>" +
        escapeXml(file) + "</string></test><edit name=\"family\" mode=\"prepend\" binding=\"same\"><string>" +
        escapeXml(family) + "</string></edit></match></fontconfig>";
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse);
}

FcConfig* activeConfig() {
    auto& r = registry();
    return r.config ? r.config : FcConfigGetCurrent();
}

bool addToConfig(FcConfig* config, const std::string& file) {
    addFamilyRule(config, file, FontRegistry::familyFromFileName(file));
    return FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str())) == FcTrue;
}

void fontsChanged() {
    auto& r = registry();
    r.familyCache.clear();
    if (r.fontMap) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(r.fontMap));
    if (r.context) pango_context_changed(r.context);
}

void makeContext() {
    auto& r = registry();
    r.fontMap = pango_cairo_font_map_new();
    if (r.config) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(r.fontMap), r.config);
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(r.fontMap), 72);
    r.context = pango_font_map_create_context(r.fontMap);
    pango_cairo_context_set_resolution(r.context, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(r.context, options);
    cairo_font_options_destroy(options);
}

} // namespace

int FontRegistry::registerBundleFonts() {
    registry().bundleTried = true;
    return registerFontsInDirectory(Bundle::mainBundle().bundlePath());
}

int FontRegistry::registerFontsInDirectory(const std::string& path) {
    std::error_code error;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(path, error))
        if (entry.is_regular_file(error) && isFontFile(entry.path())) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    int added = 0;
    for (const auto& file : files)
        added += registerFontFile(file) ? 1 : 0;
    return added;
}

bool FontRegistry::registerFontFile(const std::string& path) {
    auto& r = registry();
    const std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    if (std::find(r.files.begin(), r.files.end(), absolute) != r.files.end()) return true;
    // Fontconfig would wait for ever on a FIFO in place of the font.
    if (!RegularFile::open(absolute) || !addToConfig(activeConfig(), absolute)) return false;
    r.files.push_back(absolute);
    fontsChanged();
    return true;
}

void FontRegistry::useOnlyRegisteredFonts() {
    auto& r = registry();
    if (r.config) return;
    r.config = FcConfigCreate();
    for (const auto& file : r.files)
        addToConfig(r.config, file);
    FcConfigBuildFonts(r.config);
    if (r.fontMap) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(r.fontMap), r.config);
    fontsChanged();
}

bool FontRegistry::hasFamily(const std::string& family) {
    context(); // registers the bundle's fonts on first use
    auto& r = registry();
    const std::string key = lower(family);
    if (auto it = r.familyCache.find(key); it != r.familyCache.end()) return it->second;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(activeConfig(), pattern, objects);
    const bool found = set && set->nfont > 0;
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    r.familyCache[key] = found;
    return found;
}

std::string FontRegistry::familyFromFileName(const std::string& path) {
    std::string stem = std::filesystem::path(path).stem().string();
    stem = stem.substr(0, stem.find('-'));
    std::string family;
    for (size_t i = 0; i < stem.size(); ++i) {
        const auto c = static_cast<unsigned char>(stem[i]);
        const bool upper = std::isupper(c);
        const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(stem[i - 1]));
        const bool endsCapitals = i > 0 && std::isupper(static_cast<unsigned char>(stem[i - 1])) &&
                                  i + 1 < stem.size() &&
                                  std::islower(static_cast<unsigned char>(stem[i + 1]));
        if (upper && (afterLower || endsCapitals)) family += ' ';
        family += stem[i];
    }
    return family;
}

PangoContext* FontRegistry::context() {
    auto& r = registry();
    if (!r.context) makeContext();
    if (!r.bundleTried) registerBundleFonts();
    return r.context;
}
