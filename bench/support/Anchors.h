#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>
#include <span>
#include <string>

// Plain work timed in the same run as the figures it anchors, so that their ratios hold on a
// loaded machine.
namespace bench_support {

// A copy of bytes into a buffer of their size, nothing else.
void timeCopy(benchmark::State& state, std::span<const uint8_t> bytes);
// TurboJPEG decoding the file at 1/denominator of its size, nothing else; reports the file's size
// ("file_MB").
void timeTurboJpegDecode(benchmark::State& state, const std::string& jpegPath, int denominator);

} // namespace bench_support
