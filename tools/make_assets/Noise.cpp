#include "tools/make_assets/Noise.h"

#include <cmath>

namespace {

uint32_t hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

double smooth(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

double Noise::lattice(int x, int y) const {
    uint32_t h = hash(static_cast<uint32_t>(x) * 0x8da6b343u ^ hash(static_cast<uint32_t>(y) + seed_));
    return (h & 0xffffff) / 16777216.0;
}

double Noise::value(double x, double y) const {
    double fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = smooth(x - fx), ty = smooth(y - fy);
    double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double Noise::fbm(double x, double y, int octaves, double gain) const {
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted so that lattice points of the octaves do not line up.
        sum += amplitude * value(x + i * 17.31, y - i * 9.73);
        total += amplitude;
        amplitude *= gain;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / total;
}
