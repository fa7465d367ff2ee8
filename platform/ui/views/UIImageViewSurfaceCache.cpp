#include "platform/ui/views/UIImageViewSurfaceCache.h"

#include "platform/graphics/UprightReduction.h"
#include "platform/ui/views/ImageSurfaceReduction.h"
#include "platform/ui/views/UIViewDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <memory>
#include <new>

namespace {

const cairo_user_data_key_t kPixelOwnerKey{};

// A surface over the image's own pixels when they are already Cairo's (premultiplied BGRA, rows
// packed as Cairo packs them); it keeps the image alive. Null otherwise. Nothing draws into a
// source surface, so the immutable pixels stay untouched.
cairo_surface_t* wrapImage(const CGImageRef& image) {
    const int w = int(image->width()), h = int(image->height());
    if (image->layout() != CGPixelLayout::BGRA ||
        image->bytesPerRow() != size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w)))
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        const_cast<uint8_t*>(image->row(0)), CAIRO_FORMAT_ARGB32, w, h, int(image->bytesPerRow()));
    auto* owner = new CGImageRef(image);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &kPixelOwnerKey, owner, [](void* held) {
            delete static_cast<CGImageRef*>(held);
        }) != CAIRO_STATUS_SUCCESS) {
        delete owner;
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

// Maps stored pixels (y down) to the displayed picture of size displayed (in pixels).
cairo_matrix_t orientationMatrix(UIImageOrientation orientation, double W, double H) {
    cairo_matrix_t m;
    switch (orientation) {
    case UIImageOrientation::Down:
        cairo_matrix_init(&m, -1, 0, 0, -1, W, H);
        break;
    case UIImageOrientation::Left:
        cairo_matrix_init(&m, 0, -1, 1, 0, 0, H);
        break;
    case UIImageOrientation::Right:
        cairo_matrix_init(&m, 0, 1, -1, 0, W, 0);
        break;
    case UIImageOrientation::UpMirrored:
        cairo_matrix_init(&m, -1, 0, 0, 1, W, 0);
        break;
    case UIImageOrientation::DownMirrored:
        cairo_matrix_init(&m, 1, 0, 0, -1, 0, H);
        break;
    case UIImageOrientation::LeftMirrored:
        cairo_matrix_init(&m, 0, 1, 1, 0, 0, 0);
        break;
    case UIImageOrientation::RightMirrored:
        cairo_matrix_init(&m, 0, -1, -1, 0, W, H);
        break;
    default:
        cairo_matrix_init_identity(&m);
        break;
    }
    return m;
}

// The displayed picture at width x height pixels, reduced straight from stored pixels (the
// image's own, or a level of them) into Cairo's layout: nothing of the stored size is converted
// on the way.
cairo_surface_t* reducedSurface(const BitmapView& source, UIImageOrientation orientation, int width,
                                int height) {
    cairo_surface_t* surface = newImageSurface(width, height);
    if (!surface) return nullptr;
    try {
        reduceUprightInto(bitmapOf(surface), source, orientation);
    } catch (const std::bad_alloc&) {
        cairo_surface_destroy(surface); // nothing drawn, nothing kept
        return nullptr;
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// The deepest level still at least as large as the target (in stored orientation).
int levelFor(const CGImage& image, double storedW, double storedH) {
    int level = 0;
    while ((int(image.width()) >> (level + 1)) >= storedW &&
           (int(image.height()) >> (level + 1)) >= storedH && level < 12)
        ++level;
    return level;
}

// Photos are reduced to sizes a twelfth of an octave apart and drawn from there with a bilinear
// filter (at most 6 % smaller): a photo whose view grows or shrinks a little draws from the
// surface it already has. Small pictures (icons, stock images, a blend that changes every
// frame) are cheap to reduce and stay exact.
constexpr double kLargeImagePixels = 2 << 20;
constexpr double kLadderStepsPerOctave = 12;

// The smallest size on the ladder of `shown` that is at least target (and at most shown).
int onLadder(int target, double shown) {
    const double steps = std::ceil(std::log2(target / shown) * kLadderStepsPerOctave - 1e-9);
    const double rung = std::ceil(shown * std::exp2(steps / kLadderStepsPerOctave) - 1e-9);
    return int(std::clamp(rung, double(target), shown));
}

// Paints surface (showing the whole picture) into rect; only rect is touched.
void paintInto(cairo_t* cr, cairo_surface_t* surface, const cairo_matrix_t& pictureToSurface,
               const CGRect& rect, cairo_filter_t filter) {
    cairo_save(cr);
    cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_clip(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_pattern_set_matrix(pattern, &pictureToSurface);
    cairo_pattern_set_filter(pattern, filter);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

// The pattern matrix mapping user space to a surface of size w x h that shows the whole
// picture stretched over rect.
cairo_matrix_t userToSurface(const CGRect& rect, double w, double h, const cairo_matrix_t* inner) {
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, rect.origin.x, rect.origin.y);
    cairo_matrix_scale(&m, rect.size.width / w, rect.size.height / h);
    if (inner) cairo_matrix_multiply(&m, inner, &m); // inner first, then into the rect
    cairo_matrix_invert(&m);
    return m;
}

} // namespace

UIImageViewSurfaceCache::~UIImageViewSurfaceCache() {
    for (auto& entry : entries_)
        cairo_surface_destroy(entry.surface);
}

UIImageViewSurfaceCache& UIImageViewSurfaceCache::shared() {
    static UIImageViewSurfaceCache cache;
    return cache;
}

cairo_surface_t* UIImageViewSurfaceCache::find(const CGImageRef& image, int kind, int width, int height) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->key != image.get() || it->kind != kind || it->width != width || it->height != height)
            continue;
        if (it->image.lock() != image) { // the address was reused by another image
            drop(it);
            return nullptr;
        }
        entries_.splice(entries_.begin(), entries_, it);
        return it->surface;
    }
    return nullptr;
}

void UIImageViewSurfaceCache::drop(std::list<Entry>::iterator entry) {
    bytes_ -= entry->bytes;
    cairo_surface_destroy(entry->surface);
    entries_.erase(entry);
}

// Takes a reference of its own; a surface too big to share the budget is not kept.
void UIImageViewSurfaceCache::insert(const CGImageRef& image, int kind, int width, int height,
                                     cairo_surface_t* surface) {
    const size_t size = size_t(cairo_image_surface_get_stride(surface)) * size_t(height);
    if (size > budget_ / 4) return;
    // Surfaces of images nobody holds any more (a closed screen's photos) go first.
    for (auto it = entries_.begin(); it != entries_.end();) {
        const auto next = std::next(it);
        if (it->image.expired()) drop(it);
        it = next;
    }
    entries_.push_front({image.get(), image, kind, width, height, cairo_surface_reference(surface), size});
    bytes_ += size;
    while (bytes_ > budget_ && entries_.size() > 1)
        drop(std::prev(entries_.end()));
}

cairo_surface_t* UIImageViewSurfaceCache::sourceSurfaceLocked(const CGImageRef& image) {
    if (!image || image->width() == 0 || image->height() == 0) return nullptr;
    const int w = int(image->width()), h = int(image->height());
    if (cairo_surface_t* found = find(image, -1, w, h)) return cairo_surface_reference(found);
    cairo_surface_t* surface = wrapImage(image);
    if (!surface) surface = cairoSurfaceFromImage(*image);
    if (surface) insert(image, -1, w, h, surface);
    return surface;
}

// The stored pixels halved `level` times (a new reference), averaged straight from the
// image's bytes.
cairo_surface_t* UIImageViewSurfaceCache::levelSurface(const CGImageRef& image, int level) {
    const int w = std::max(1, int(image->width()) >> level), h = std::max(1, int(image->height()) >> level);
    if (cairo_surface_t* found = find(image, -1 - level, w, h)) return cairo_surface_reference(found);
    cairo_surface_t* surface = cairoLevelSurface(*image, level);
    if (surface) insert(image, -1 - level, w, h, surface);
    return surface;
}

void UIImageViewSurfaceCache::drawImage(cairo_t* cr, const UIImage& image, const CGRect& rect) {
    const CGImageRef cg = image.CGImage();
    if (!cg || rect.size.width == 0 || rect.size.height == 0) return;
    std::lock_guard lock(mutex_);
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    const CGSize device = UIViewDrawing::deviceSize(cr, rect.size);
    const CGSize shown = image.pixelSize();
    const int targetW = std::max(1, int(std::lround(device.width))),
              targetH = std::max(1, int(std::lround(device.height)));
    if (targetW >= shown.width && targetH >= shown.height) {
        // Enlarging: bilinear from the stored pixels is as good as it gets.
        cairo_surface_t* source = sourceSurfaceLocked(cg);
        if (!source) return;
        const cairo_matrix_t turn = orientationMatrix(image.imageOrientation(), shown.width, shown.height);
        paintInto(cr, source, userToSurface(rect, shown.width, shown.height, &turn), rect,
                  CAIRO_FILTER_BILINEAR);
        cairo_surface_destroy(source);
        return;
    }
    const bool large = shown.width * shown.height > kLargeImagePixels;
    const int scaledW = large ? onLadder(targetW, shown.width) : targetW;
    const int scaledH = large ? onLadder(targetH, shown.height) : targetH;
    const int orientation = int(image.imageOrientation());
    cairo_surface_t* scaled = find(cg, orientation, scaledW, scaledH);
    if (scaled) {
        cairo_surface_reference(scaled);
    } else {
        const bool swaps = UIImageOrientationSwapsSides(image.imageOrientation());
        const int level = large ? levelFor(*cg, swaps ? scaledH : scaledW, swaps ? scaledW : scaledH) : 0;
        cairo_surface_t* levelPixels = level > 0 ? levelSurface(cg, level) : nullptr;
        scaled = reducedSurface(levelPixels ? bitmapOf(levelPixels) : bitmapViewOf(*cg),
                                image.imageOrientation(), scaledW, scaledH);
        if (levelPixels) cairo_surface_destroy(levelPixels);
        if (!scaled) return;
        insert(cg, orientation, scaledW, scaledH, scaled);
    }
    const bool oneToOne = ctm.yx == 0 && ctm.xy == 0 && scaledW == targetW && scaledH == targetH;
    paintInto(cr, scaled, userToSurface(rect, scaledW, scaledH, nullptr), rect,
              oneToOne ? CAIRO_FILTER_FAST : CAIRO_FILTER_BILINEAR);
    cairo_surface_destroy(scaled);
}

size_t UIImageViewSurfaceCache::scaledSurfaceCount() {
    std::lock_guard lock(mutex_);
    size_t count = 0;
    for (auto& e : entries_)
        count += e.kind >= 0 ? 1 : 0;
    return count;
}

size_t UIImageViewSurfaceCache::cachedBytes() {
    std::lock_guard lock(mutex_);
    return bytes_;
}
