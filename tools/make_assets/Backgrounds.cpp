// bg_0.jpg ... bg_34.jpg: collage backgrounds. Solids first, then gradients, patterns and
// paper-like textures, all in a light, friendly palette that photos sit well on.

#include "tools/make_assets/Asset.h"
#include "tools/make_assets/Geometry.h"
#include "tools/make_assets/Painters.h"
#include "tools/make_assets/Patterns.h"
#include "tools/make_assets/Pixels.h"
#include "tools/make_assets/Textures.h"

#include <cmath>
#include <string>

namespace {

constexpr int kSize = 1080;

using Painter = void (*)(Canvas&);

template <uint32_t Color> void solid(Canvas& c) {
    paintSolid(c, hex(Color));
}

// The first entry of the background list opens the user's photos instead: its picture is a
// photo with a plus, not a background.
void fromPhotos(Canvas& c) {
    paintSolid(c, hex(0xE9EDF3));
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_scale(cr, kSize / 24.0, kSize / 24.0);
    setSource(cr, hex(0x3A3F4B));
    roundedRectPath(cr, 5, 6.5, 12, 10, 2);
    cairo_move_to(cr, 5.6, 15);
    cairo_line_to(cr, 9, 11.4);
    cairo_line_to(cr, 12, 14.4);
    cairo_line_to(cr, 13.6, 12.8);
    cairo_line_to(cr, 16.4, 15.6);
    strokeRound(cr, 1.0);
    cairo_arc(cr, 13.6, 9.4, 1.1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 17.5, 16.5, 3.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, 17.5, 14.6);
    cairo_line_to(cr, 17.5, 18.4);
    cairo_move_to(cr, 15.6, 16.5);
    cairo_line_to(cr, 19.4, 16.5);
    cairo_set_source_rgb(cr, 1, 1, 1);
    strokeRound(cr, 1.0);
    cairo_restore(cr);
}

void peach(Canvas& c) {
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0xFFE1C6)}, {1, hex(0xF7B7C8)}});
}
void lagoon(Canvas& c) {
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0x9DE3D8)}, {1, hex(0x6C9EE8)}});
}
void dusk(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0xC9B8F2)}, {1, hex(0xA9D2F5)}});
}
void sunset(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0xFFC371)}, {0.5, hex(0xFF8E8E)}, {1, hex(0x9C6FD6)}});
}
void aurora(Canvas& c) {
    const Rgb grid[9] = {hex(0xFFD6E8), hex(0xE6D8FF), hex(0xC8E7FF), hex(0xFFE9CF), hex(0xFBD3F0),
                         hex(0xCFF3EA), hex(0xFFF4C9), hex(0xD9E8FF), hex(0xE9D5FF)};
    paintMesh(c, grid);
}
void coralGlow(Canvas& c) {
    paintRadial(c, 0.5, 0.45, 0.8, {{0, hex(0xFFF3EC)}, {1, hex(0xF59E8B)}});
}
void lime(Canvas& c) {
    paintLinear(c, 0, 1, 1, 0, {{0, hex(0xB8ECD0)}, {1, hex(0xFFF1A8)}});
}
void night(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0x1D2159)}, {1, hex(0x5B3A8C)}});
    Random random(11);
    starField(c, random, 260, 2.6);
}

void pinkDots(Canvas& c) {
    paintDots(c, hex(0xF9C9D4), hex(0xFFFFFF), 96, 17);
}
void mustardDots(Canvas& c) {
    paintDots(c, hex(0xFFFBF2), hex(0xF2B84B), 72, 9);
}
void candy(Canvas& c) {
    paintStripes(c, hex(0xFFFFFF), hex(0xF7A9BC), 96, 48, 0.785);
}
void breton(Canvas& c) {
    paintStripes(c, hex(0xFBFAF6), hex(0x263A66), 72, 22, 1.5708);
}
void gingham(Canvas& c) {
    paintGingham(c, hex(0xFFFFFF), hex(0xE05A66), 72);
}
void graph(Canvas& c) {
    paintGrid(c, hex(0xFCFCFA), hex(0x6FA3D8), 36);
}
void hearts(Canvas& c) {
    paintHeartPattern(c, hex(0xFDE3E8), hex(0xF06C86), 120);
}
void stars(Canvas& c) {
    paintStarPattern(c, hex(0x1F2A4D), hex(0xF6CF62), 7);
}
void confetti(Canvas& c) {
    paintConfetti(c, hex(0xFFFFFF),
                  {hex(0xFF6B81), hex(0xFFC94D), hex(0x4CC9A6), hex(0x5E9BF2), hex(0xB488F0)}, 5);
}
void chevron(Canvas& c) {
    paintChevron(c, hex(0xFFFFFF), hex(0x8FD6C1), 120);
}
void scales(Canvas& c) {
    paintScales(c, hex(0xDDEEFB), hex(0x7EB2E0), 60);
}
void terrazzo(Canvas& c) {
    paintTerrazzo(c, hex(0xF6F0E8),
                  {hex(0xE98A6B), hex(0xF2C14E), hex(0x6FB7A8), hex(0x2F3E55), hex(0xF4B6C2)}, 9);
}
void honeycomb(Canvas& c) {
    paintHoneycomb(c, hex(0xFFF3C4), hex(0xF2B632), 56);
}
void plaid(Canvas& c) {
    paintPlaid(c, hex(0xF4EEE6), hex(0x9B2F3A), hex(0x1F3550), 150);
}

void paper(Canvas& c) {
    paintPaper(c, hex(0xF8F4EC), 0.06, 21);
}
void kraft(Canvas& c) {
    paintPaper(c, hex(0xC9A27A), 0.16, 22);
}
void linen(Canvas& c) {
    paintLinen(c, hex(0xEDE6DA), 23);
}
void marble(Canvas& c) {
    paintMarble(c, hex(0xF5F4F2), hex(0x9A9DA6), 24);
}
void watercolor(Canvas& c) {
    const Rgb pigments[3] = {hex(0xF7B6C8), hex(0xA9D4F5), hex(0xFFE08A)};
    paintWatercolor(c, hex(0xFFFDF9), pigments, 25);
}

// Gradients get faint grain: without it the JPEG shows steps.
template <Painter paint> void grained(Canvas& c) {
    paint(c);
    addGrain(c, 2.0, 99);
}

constexpr Painter kBackgrounds[] = {fromPhotos,      solid<0xF7F2EA>,
                                    solid<0x2B2D33>, solid<0xF7D6DC>,
                                    solid<0xCDEBDD>, solid<0xCFE3F5>,
                                    solid<0xDDD4F0>, solid<0xFBEBB5>,
                                    grained<peach>,  grained<lagoon>,
                                    grained<dusk>,   grained<sunset>,
                                    grained<aurora>, grained<coralGlow>,
                                    grained<lime>,   grained<night>,
                                    pinkDots,        mustardDots,
                                    candy,           breton,
                                    gingham,         graph,
                                    hearts,          stars,
                                    confetti,        chevron,
                                    scales,          terrazzo,
                                    honeycomb,       plaid,
                                    paper,           kraft,
                                    linen,           marble,
                                    watercolor};

static_assert(std::size(kBackgrounds) == 35);

} // namespace

AssetList backgroundAssets() {
    AssetList assets;
    for (size_t i = 0; i < std::size(kBackgrounds); ++i) {
        assets.push_back({"bg_" + std::to_string(i) + ".jpg", [paint = kBackgrounds[i]] {
                              Canvas canvas(kSize, kSize);
                              paint(canvas);
                              return canvas;
                          }});
    }
    return assets;
}
