#pragma once

#include <cstddef>
#include <cstdint>

// The input's share of a mix, in 256ths. An amount is a blend factor: below 0 (or NaN) it is the
// background alone and above 1 the input alone, as the platform's mix treats it.
uint16_t mixWeight(double amount);

// out = background + weight / 256 × (input − background), rounded, byte by byte: premultiplied
// colour and alpha alike, so the result stays premultiplied. Weight 0 gives the background's
// bytes and 256 the input's, exactly. The three rows must not overlap.
void mixBytes(const uint8_t* background, const uint8_t* input, size_t count, uint16_t weight, uint8_t* out);
