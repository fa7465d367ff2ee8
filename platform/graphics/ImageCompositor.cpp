#include "platform/graphics/ImageCompositor.h"

#include "platform/graphics/BoxReduce.h"
#include "platform/graphics/CubicResample.h"
#include "platform/graphics/ParallelRanges.h"
#include "platform/graphics/PixelConversion.h"
#include "platform/graphics/TentReduce.h"

#include <cmath>
#include <memory>

namespace {

// Reductions below this factor look fine bilinear.
constexpr double kBilinearLimit = 4.0 / 3.0;
constexpr int kBandPixels = 1 << 16;

// Cubic: high quality enlargement of an unturned picture.
enum class Sampling { Nearest, Bilinear, Reduce, Cubic };

struct Plan {
    Sampling sampling = Sampling::Bilinear;
    double reduceX = 1, reduceY = 1; // source pixels per dest pixel
};

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

bool isWhole(double v) {
    return std::abs(v - std::round(v)) < 1e-6;
}

// Turns by multiples of 90 degrees leave rounding dust (cos(pi/2) is 6e-17); wipe it off so
// that they stay exact.
CGAffineTransform snapped(CGAffineTransform m) {
    for (double* v : {&m.a, &m.b, &m.c, &m.d, &m.tx, &m.ty})
        if (std::abs(*v - std::round(*v)) < 1e-9) *v = std::round(*v);
    return m;
}

pixman_fixed_t toFixed(double v) {
    return pixman_fixed_t(std::lround(v * 65536.0));
}

bool isPixelExact(const CGAffineTransform& m) {
    const bool unitEntries = isWhole(m.a) && isWhole(m.b) && isWhole(m.c) && isWhole(m.d) &&
                             std::abs(m.a) + std::abs(m.b) == 1 && std::abs(m.c) + std::abs(m.d) == 1;
    return unitEntries && isWhole(m.tx) && isWhole(m.ty);
}

bool isAxisAligned(const CGAffineTransform& m) {
    const double e = 1e-9;
    return (std::abs(m.b) < e && std::abs(m.c) < e) || (std::abs(m.a) < e && std::abs(m.d) < e);
}

Plan planFor(const CGAffineTransform& m, const CompositeOptions& options) {
    Plan plan;
    plan.reduceX = 1 / std::hypot(m.a, m.b);
    plan.reduceY = 1 / std::hypot(m.c, m.d);
    const bool noInterpolation = options.quality == kCGInterpolationNone ||
                                 (options.quality == kCGInterpolationDefault && !options.shouldInterpolate);
    if (noInterpolation || isPixelExact(m))
        plan.sampling = Sampling::Nearest;
    else if (plan.reduceX >= kBilinearLimit || plan.reduceY >= kBilinearLimit)
        plan.sampling = Sampling::Reduce;
    else if (options.quality == kCGInterpolationHigh && (plan.reduceX < 1 || plan.reduceY < 1) && m.b == 0 &&
             m.c == 0)
        plan.sampling = Sampling::Cubic;
    return plan;
}

// Pixels whose centres the drawn area covers; partial pixels of a turned picture included.
PixelBox destBox(const BitmapView& dest, const BitmapView& source, const CGAffineTransform& m) {
    const CGRect r =
        CGRectApplyAffineTransform(CGRectMake(0, 0, double(source.width), double(source.height)), m);
    const bool aligned = isAxisAligned(m);
    auto lo = [&](double v) { return aligned ? std::ceil(v - 0.5) : std::floor(v); };
    auto hi = [&](double v) { return aligned ? std::ceil(v - 0.5) : std::ceil(v); };
    PixelBox box;
    box.x0 = int(std::clamp(lo(CGRectGetMinX(r)), 0.0, double(dest.width)));
    box.x1 = int(std::clamp(hi(CGRectGetMaxX(r)), 0.0, double(dest.width)));
    box.y0 = int(std::clamp(lo(CGRectGetMinY(r)), 0.0, double(dest.height)));
    box.y1 = int(std::clamp(hi(CGRectGetMaxY(r)), 0.0, double(dest.height)));
    return box;
}

// A picture as pixman sees it.
struct Picture {
    BitmapView view;
    pixman_format_code_t format;
};

PixmanImage wrap(const Picture& p) {
    return {pixman_image_create_bits(p.format, int(p.view.width), int(p.view.height),
                                     reinterpret_cast<uint32_t*>(p.view.data), int(p.view.bytesPerRow)),
            &pixman_image_unref};
}

// pixman names the 32-bit word from its high byte; this machine stores it low byte first.
pixman_format_code_t alphaFormatOf(CGPixelLayout layout) {
    return layout == CGPixelLayout::BGRA ? PIXMAN_a8r8g8b8 : PIXMAN_a8b8g8r8;
}

void setTransform(pixman_image_t* image, const CGAffineTransform& sourceToDest) {
    // pixman maps destination points to source points.
    const CGAffineTransform inv = CGAffineTransformInvert(sourceToDest);
    // Rounded, not truncated: 3.9999999 must not become a pixel less.
    const CGAffineTransform i = snapped(inv);
    pixman_transform_t t = {{{toFixed(i.a), toFixed(i.c), toFixed(i.tx)},
                             {toFixed(i.b), toFixed(i.d), toFixed(i.ty)},
                             {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(image, &t);
}

void setFilter(pixman_image_t* image, const Plan& plan) {
    const bool nearest = plan.sampling == Sampling::Nearest;
    pixman_image_set_filter(image, nearest ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
}

// Shrinks source to about the drawn size, updating m; what is left is a scale near 1.
// Whole blocks are averaged first (cheap) down to twice the drawn size, then the tent filter
// takes the rest.
void reduce(const BitmapView& source, Plan& plan, CGAffineTransform& m, OwnedBitmap& out) {
    const size_t kx = size_t(std::max(1.0, std::floor(plan.reduceX / 2)));
    const size_t ky = size_t(std::max(1.0, std::floor(plan.reduceY / 2)));
    OwnedBitmap blocks;
    BitmapView view = source;
    if (kx > 1 || ky > 1) {
        blocks = boxReduce(source, kx, ky);
        view = blocks.view();
    }
    auto target = [](size_t size, double reduce) {
        return std::clamp(size_t(std::lround(double(size) / reduce)), size_t(1), size);
    };
    const size_t width = target(source.width, plan.reduceX), height = target(source.height, plan.reduceY);
    out = tentReduce(view, std::min(width, view.width), std::min(height, view.height));
    const CGAffineTransform scale = CGAffineTransformMakeScale(double(source.width) / double(out.width),
                                                               double(source.height) / double(out.height));
    m = snapped(CGAffineTransformConcat(scale, m));
    plan.sampling = isPixelExact(m) ? Sampling::Nearest : Sampling::Bilinear;
}

// Resamples source onto exactly the pixels of box, updating m to place them there.
void enlarge(const BitmapView& source, PixelBox box, Plan& plan, CGAffineTransform& m, OwnedBitmap& out) {
    out = OwnedBitmap::make(size_t(box.width()), size_t(box.height()), source.layout);
    cubicResample(source, out.view(), {0, 0, box.width(), box.height()}, {m.a, m.tx - box.x0},
                  {m.d, m.ty - box.y0});
    m = CGAffineTransformMakeTranslation(box.x0, box.y0);
    plan.sampling = Sampling::Nearest;
}

// The source as pixman samples it fastest: large reductions shrunk first, high quality
// enlargements done, XRGB and Gray converted. m is updated to map the returned pixels.
Picture prepareSource(const BitmapView& source, PixelBox box, Plan& plan, CGAffineTransform& m,
                      OwnedBitmap& resampled, OwnedBitmap& native) {
    BitmapView view = source;
    if (plan.sampling == Sampling::Reduce) {
        reduce(view, plan, m, resampled);
        view = resampled.view();
    } else if (plan.sampling == Sampling::Cubic) {
        enlarge(view, box, plan, m, resampled);
        view = resampled.view();
    }
    if (!isOpaque(view.layout)) return {view, alphaFormatOf(view.layout)};
    native = OwnedBitmap::make(view.width, view.height, CGPixelLayout::BGRA);
    toNative(view, {0, 0, int(view.width), int(view.height)}, native.view());
    return {native.view(), PIXMAN_x8r8g8b8};
}

// What to draw, ready for pixman.
struct Source {
    Picture picture;
    CGAffineTransform toDest;
    Plan plan;
};

// pixman validates an image lazily on first use, so threads each take their own wrapper.
PixmanImage wrapSource(const Source& source) {
    PixmanImage image = wrap(source.picture);
    setTransform(image.get(), source.toDest);
    setFilter(image.get(), source.plan);
    const bool aligned = isAxisAligned(source.toDest);
    pixman_image_set_repeat(image.get(), aligned ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    return image;
}

struct Target {
    BitmapView dest;
    PixelBox box;
    pixman_op_t op;
    bool covered; // the result doesn't depend on what dest held, so it needn't be read
};

// Bands [first, last) of rows of an opaque target, each through a cache-sized x8r8g8b8 copy.
void compositeBands(const Target& target, const Source& source, int bandRows, size_t first, size_t last) {
    const PixelBox& box = target.box;
    PixmanImage src = wrapSource(source);
    OwnedBitmap work = OwnedBitmap::make(box.width(), std::min(bandRows, box.height()), CGPixelLayout::BGRA);
    for (size_t i = first; i < last; ++i) {
        const int y = box.y0 + int(i) * bandRows;
        const PixelBox band{box.x0, y, box.x1, std::min(box.y1, y + bandRows)};
        if (!target.covered) toNative(target.dest, band, work.view());
        PixmanImage dst = wrap({work.view(), PIXMAN_x8r8g8b8});
        pixman_image_composite32(target.op, src.get(), nullptr, dst.get(), band.x0, band.y0, 0, 0, 0, 0,
                                 band.width(), band.height());
        fromNative(work.view(), target.dest, band);
    }
}

// Opaque layouts go band by band, the bands spread over a few threads: they don't overlap.
void compositeInto(const Target& target, const Source& source) {
    const PixelBox& box = target.box;
    if (!isOpaque(target.dest.layout)) {
        PixmanImage src = wrapSource(source);
        PixmanImage dst = wrap({target.dest, alphaFormatOf(target.dest.layout)});
        pixman_image_composite32(target.op, src.get(), nullptr, dst.get(), box.x0, box.y0, 0, 0, box.x0,
                                 box.y0, box.width(), box.height());
        return;
    }
    const int bandRows = std::max(1, kBandPixels / box.width());
    const size_t bands = size_t((box.height() + bandRows - 1) / bandRows);
    parallelRanges(bands, size_t(bandRows) * size_t(box.width()) * 8,
                   [&](size_t first, size_t last) { compositeBands(target, source, bandRows, first, last); });
}

} // namespace

void compositeImage(const BitmapView& dest, const BitmapView& source, const CGAffineTransform& sourceToDest,
                    const CompositeOptions& options) {
    const CGAffineTransform m0 = snapped(sourceToDest);
    const double det = m0.a * m0.d - m0.b * m0.c;
    if (source.width == 0 || source.height == 0 || det == 0 || !std::isfinite(det) || !std::isfinite(m0.tx) ||
        !std::isfinite(m0.ty))
        return;
    const PixelBox box = destBox(dest, source, m0);
    if (box.empty()) return;

    Plan plan = planFor(m0, options);
    const bool opaqueDraw =
        options.op == PIXMAN_OP_SRC || (options.op == PIXMAN_OP_OVER && isOpaque(source.layout));
    if (plan.sampling == Sampling::Cubic && opaqueDraw && source.layout == dest.layout) {
        // Nothing to blend: straight into the destination.
        cubicResample(source, dest, box, {m0.a, m0.tx}, {m0.d, m0.ty});
        return;
    }
    CGAffineTransform m = m0;
    OwnedBitmap resampled, native;
    const Picture picture = prepareSource(source, box, plan, m, resampled, native);
    const bool covered = isAxisAligned(m) && opaqueDraw;
    const pixman_op_t op = covered && options.op == PIXMAN_OP_OVER ? PIXMAN_OP_SRC : options.op;
    compositeInto({dest, box, op, covered}, {picture, m, plan});
}
