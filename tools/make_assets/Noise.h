#pragma once

#include <cstdint>

// Seeded 2D value noise: smooth random hills on an integer lattice, summed over octaves
// for clouds, paper fibres and marble.
class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}

    // Smooth noise in 0...1 with features about one unit apart.
    double value(double x, double y) const;
    // Fractal sum of octaves, each twice as fine and `gain` times as strong; 0...1.
    double fbm(double x, double y, int octaves, double gain = 0.5) const;

private:
    double lattice(int x, int y) const;

    uint32_t seed_;
};
