#pragma once

#include "platform/graphics/UIImage.h"

#include <cairo.h>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>

// Draws UIImages with Cairo, quickly on redraws. A picture drawn smaller than its pixels is
// reduced straight from its bitmap, turned upright, to the size it takes on the device, and that
// surface is cached per image and size; one drawn larger is enlarged from its pixels as a Cairo
// surface, cached as well. A photo (a large picture) is first averaged down to a level at least
// as large as the size drawn, kept too, and reduced from there to sizes on a ladder: a view that
// changes size under a slider or a pinch neither reads the whole photo again nor makes a surface
// for every size. Least recently used goes first, within a byte budget.
//
// The views draw through one shared cache. That is safe to share: what it holds is a pure
// function of an immutable image, its orientation and the size drawn (an entry whose image
// is gone is never handed out again), the budget bounds it, and a lock makes it safe from
// any thread. So nothing needs resetting between applications or tests; a test that counts
// entries makes a cache of its own.
class UIImageViewSurfaceCache {
public:
    static constexpr size_t kDefaultBudgetBytes = 160u << 20;

    explicit UIImageViewSurfaceCache(size_t budgetBytes = kDefaultBudgetBytes) : budget_(budgetBytes) {}
    ~UIImageViewSurfaceCache();
    UIImageViewSurfaceCache(const UIImageViewSurfaceCache&) = delete;
    UIImageViewSurfaceCache& operator=(const UIImageViewSurfaceCache&) = delete;

    static UIImageViewSurfaceCache& shared();

    // Draws the image, as displayed (orientation applied), stretched into rect through cr's
    // current matrix. The edges of rect follow cr's antialias setting.
    void drawImage(cairo_t* cr, const UIImage& image, const CGRect& rect);

    size_t scaledSurfaceCount();
    // Bytes of every surface held.
    size_t cachedBytes();

private:
    struct Entry {
        const CGImage* key;
        std::weak_ptr<const CGImage> image;
        // 0..7: reduced and turned upright from that orientation; -1 - k: stored pixels halved k times.
        int kind;
        int width, height;
        cairo_surface_t* surface;
        size_t bytes;
    };

    cairo_surface_t* find(const CGImageRef& image, int kind, int width, int height);
    void insert(const CGImageRef& image, int kind, int width, int height, cairo_surface_t* surface);
    void drop(std::list<Entry>::iterator entry);
    // The stored pixels as an ARGB32 surface (a new reference), or null for an image
    // without a bitmap.
    cairo_surface_t* sourceSurfaceLocked(const CGImageRef& image);
    cairo_surface_t* levelSurface(const CGImageRef& image, int level);

    std::mutex mutex_;
    std::list<Entry> entries_; // most recent first
    size_t bytes_ = 0;
    const size_t budget_;
};
