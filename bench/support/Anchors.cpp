/*
 * Times two plain workloads, a buffer copy and a TurboJPEG scaled decode, inside Google Benchmark
 * loops. Buffers, file bytes and the decoder are set up once before each loop, so an iteration
 * measures only the copy or the decode.
 */
#include "bench/support/Anchors.h"

#include "platform/foundation/FileManager.h"

#include <cstring>
#include <turbojpeg.h>
#include <vector>

namespace bench_support {

void timeCopy(benchmark::State& state, std::span<const uint8_t> bytes) {
    std::vector<uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), copy.size());
        // DoNotOptimize and ClobberMemory keep the compiler from dropping the unread copy.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

void timeTurboJpegDecode(benchmark::State& state, const std::string& jpegPath, int denominator) {
    // The file is read once, before timing, up to 64u << 20 bytes (64 MiB); a read error skips the
    // benchmark with its description.
    const auto bytes = FileManager::defaultManager().readFile(jpegPath, 64u << 20);
    if (!bytes) return state.SkipWithError(bytes.error().localizedDescription.c_str());
    tjhandle decoder = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(decoder, bytes->data(), bytes->size(), &width, &height, &subsampling,
                            &colorspace)) {
        // The decoder is released before skipping so the early return leaves no handle open.
        tjDestroy(decoder);
        return state.SkipWithError("not a JPEG");
    }
    const tjscalingfactor scale{1, denominator};
    // TJSCALED rounds up, so a 4032 x 3024 photo at denominator 8 gives 504 x 378, and the buffer
    // below holds 504 * 378 * 4 = 762,048 bytes of XRGB.
    width = TJSCALED(width, scale);
    height = TJSCALED(height, scale);
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(tjDecompress2(decoder, bytes->data(), bytes->size(), pixels.data(), width, 0,
                                               height, TJPF_XRGB, 0));
    tjDestroy(decoder);
    state.counters["file_MB"] = double(bytes->size()) / 1e6;
}

} // namespace bench_support
