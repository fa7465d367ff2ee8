/*
 * Edits cairo image surfaces in place, after drawing. addGrain jitters the colour bytes of a
 * Canvas. blurSurface approximates a Gaussian by running a box filter three times over each
 * channel. Both flush the surface before touching its bytes and mark it dirty afterwards, so
 * cairo's view matches the raw edits. The blur copies one channel at a time into a float plane,
 * filters rows and then columns, and rounds the result back into bytes.
 */
#include "tools/make_assets/Pixels.h"

#include "tools/make_assets/Random.h"

#include <vector>

// Pixels are visited row by row and each draws one random value, so the seed fixes the whole grain
// pattern. The same delta goes to all three colour bytes, which shifts brightness without changing
// hue. Example: amount 4, alpha 255 and uniform 0.9 give (0.8 * 4) = 3.2, truncated to 3.
// Transparent pixels (alpha 0) always get 0.
void addGrain(Canvas& canvas, double amount, uint64_t seed) {
    Random random(seed);
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows start at multiples of stride, not width * 4, because cairo may pad rows. Within a
        // row the pointer steps 4 bytes per pixel.
        unsigned char* p = data + y * stride;
        for (int x = 0; x < canvas.width(); ++x, p += 4) {
            int alpha = p[3];
            // Premultiplied: the grain scales with alpha and channels stay within it.
            int delta = static_cast<int>((random.uniform() * 2 - 1) * amount * alpha / 255.0);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<unsigned char>(std::clamp(p[c] + delta, 0, alpha));
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
}

namespace {

// One box pass along a line of `count` samples `step` apart, edges clamped.
void boxLine(float* line, int count, int step, int radius, std::vector<float>& scratch) {
    // The line is overwritten in place while the running sum still needs the original samples, so
    // they are copied out first. The scratch buffer is reused across calls to avoid reallocating.
    scratch.resize(count);
    for (int i = 0; i < count; ++i)
        scratch[i] = line[i * step];
    float sum = 0;
    // Primes the sum with the window that ends just before index 0, so the first loop step leaves
    // exactly [-radius, radius]. Example with radius 1: indices -2, -1, 0 clamp to three copies of
    // s0. Step 0 then adds s1 and drops s0, giving 2*s0 + s1, the edge-clamped window around 0.
    for (int i = -radius - 1; i < radius; ++i)
        sum += scratch[std::clamp(i, 0, count - 1)];
    float scale = 1.0f / (2 * radius + 1);
    for (int i = 0; i < count; ++i) {
        // Clamping at both ends repeats the edge samples rather than treating pixels outside the
        // image as black, so borders do not darken.
        sum += scratch[std::min(i + radius, count - 1)] - scratch[std::max(i - radius - 1, 0)];
        line[i * step] = sum * scale;
    }
}

// Runs a horizontal pass and then a vertical pass, three times. Rows are contiguous (step 1),
// while a column steps by width through the plane.
void blurPlane(std::vector<float>& plane, int width, int height, int radius) {
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxLine(plane.data() + y * width, width, 1, radius, scratch);
        for (int x = 0; x < width; ++x)
            boxLine(plane.data() + x, height, width, radius, scratch);
    }
}

} // namespace

void blurSurface(cairo_surface_t* surface, int radius) {
    // Radius 0 or negative returns without flushing or touching the surface.
    if (radius < 1) return;
    cairo_surface_flush(surface);
    int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // A8 surfaces hold one byte per pixel. Any other format is read as four interleaved bytes.
    // Every byte, alpha included, goes through the same linear filter, so premultiplied colour
    // stays within its alpha.
    int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Widened to size_t before multiplying, so a large width * height is not computed in int.
    std::vector<float> plane(static_cast<size_t>(width) * height);
    for (int c = 0; c < channels; ++c) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                plane[y * width + x] = data[y * stride + x * channels + c];
        blurPlane(plane, width, height, radius);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                data[y * stride + x * channels + c] =
                    static_cast<unsigned char>(std::clamp(plane[y * width + x] + 0.5f, 0.0f, 255.0f));
    }
    cairo_surface_mark_dirty(surface);
}
