#pragma once

#include <string>

typedef struct _PangoContext PangoContext;

// The fonts that text is drawn with. Font files are registered at run time; a file named
// "FamilyName-Style.otf" also answers to the family its name spells ("ProductSans-Bold.otf"
// to "Product Sans"), so resources are found under the names the application uses.
// Main thread only.
class FontRegistry {
public:
    // Every .otf, .ttf and .ttc file in the main bundle's folder. Runs once by itself before
    // the first text is laid out; calling it earlier is harmless.
    static int registerBundleFonts();
    // Every font file in the folder (not its subfolders); returns how many were added.
    static int registerFontsInDirectory(const std::string& path);
    static bool registerFontFile(const std::string& path);
    // From now on only registered fonts are used, none of the system's, so text looks the
    // same on every machine (tests).
    static void useOnlyRegisteredFonts();

    static bool hasFamily(const std::string& family);
    // The family a font file's name spells: "ProductSans-Bold.otf" -> "Product Sans".
    static std::string familyFromFileName(const std::string& path);

    // Shared by all text layout: 72 dpi (a point is a unit), metrics not hinted so a layout
    // fits any scale.
    static PangoContext* context();
};
