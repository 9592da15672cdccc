#include "runtime/render/glow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rt {

namespace {

// A window's sum of samples to its rounded mean, from a table: a division costs tens of cycles, paid
// for every pixel of every pass. A window holds at most `samples` samples of 255 at most. A window
// too wide for a small table (a blur far wider than any glow needs) divides instead.
class WindowMean {
public:
    WindowMean(std::uint32_t win, std::uint32_t samples) : win_(win) {
        const std::size_t entries = std::size_t(255) * std::min(win, samples) + 1;
        if (entries > kMaxEntries) return;
        table_.resize(entries);
        for (std::uint32_t sum = 0; sum < entries; ++sum) table_[sum] = divide(sum);
    }
    unsigned char operator()(std::uint32_t sum) const { return table_.empty() ? divide(sum) : table_[sum]; }

private:
    static constexpr std::size_t kMaxEntries = std::size_t(1) << 20;
    unsigned char divide(std::uint32_t sum) const { return static_cast<unsigned char>((sum + win_ / 2) / win_); }
    std::uint32_t win_;
    std::vector<unsigned char> table_;
};

// One box pass along a row of n samples; outside the row counts as empty. The window enters the
// row, slides along it, then leaves it.
void boxRow(unsigned char* p, int n, int r, const WindowMean& mean, std::vector<unsigned char>& tmp) {
    tmp.assign(p, p + n);
    const unsigned char* in = tmp.data();
    std::uint32_t sum = 0;
    for (int i = 0; i <= std::min(r, n - 1); ++i) sum += in[i];
    const int enter = std::min(n, r), slide = std::max(enter, n - r - 1);
    int i = 0;
    for (; i < enter; ++i) {  // the window's left end lies before the row
        p[i] = mean(sum);
        if (i + r + 1 < n) sum += in[i + r + 1];
    }
    for (; i < slide; ++i) {  // the whole window lies in the row
        p[i] = mean(sum);
        sum += in[i + r + 1];
        sum -= in[i - r];
    }
    for (; i < n; ++i) {  // its right end lies past the row
        p[i] = mean(sum);
        if (i - r >= 0) sum -= in[i - r];
    }
}

// The same pass down every column at once, a row at a time: each column keeps its own running sum,
// so the image is read and written along its rows.
void boxColumns(unsigned char* data, int width, int height, int stride, int r, const WindowMean& mean,
                std::vector<unsigned char>& tmp, std::vector<std::uint32_t>& sums) {
    const size_t w = size_t(width);
    tmp.resize(w * size_t(height));
    for (int y = 0; y < height; ++y) std::copy_n(data + size_t(y) * size_t(stride), w, tmp.data() + size_t(y) * w);
    const unsigned char* in = tmp.data();
    sums.assign(w, 0);
    std::uint32_t* sum = sums.data();
    for (int y = 0; y <= std::min(r, height - 1); ++y) {
        const unsigned char* row = in + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) sum[x] += row[x];
    }
    for (int y = 0; y < height; ++y) {
        unsigned char* out = data + size_t(y) * size_t(stride);
        for (size_t x = 0; x < w; ++x) out[x] = mean(sum[x]);
        int add = y + r + 1, drop = y - r;
        const unsigned char* added = add < height ? in + size_t(add) * w : nullptr;
        const unsigned char* dropped = drop >= 0 ? in + size_t(drop) * w : nullptr;
        if (added && dropped)
            for (size_t x = 0; x < w; ++x) sum[x] = sum[x] + added[x] - dropped[x];
        else if (added)
            for (size_t x = 0; x < w; ++x) sum[x] += added[x];
        else if (dropped)
            for (size_t x = 0; x < w; ++x) sum[x] -= dropped[x];
    }
}

}  // namespace

void boxBlurAlpha(unsigned char* data, int width, int height, int stride, int radiusX, int radiusY, int passes) {
    if (!data || width <= 0 || height <= 0) return;
    passes = std::clamp(passes, 1, 3);
    std::vector<unsigned char> tmp;
    std::vector<std::uint32_t> sums;
    const WindowMean acrossMean(std::uint32_t(2 * std::max(radiusX, 0) + 1), std::uint32_t(width));
    const WindowMean downMean(std::uint32_t(2 * std::max(radiusY, 0) + 1), std::uint32_t(height));
    for (int pass = 0; pass < passes; ++pass) {
        if (radiusX > 0)
            for (int y = 0; y < height; ++y) boxRow(data + size_t(y) * size_t(stride), width, radiusX, acrossMean, tmp);
        if (radiusY > 0) boxColumns(data, width, height, stride, radiusY, downMean, tmp, sums);
    }
}

namespace {

// A blur's radius in device pixels. A content file may ask for any blur; past a million pixels
// every glow has faded to nothing, and the sums stay well inside their integers.
int blurRadius(double blur, double scale) {
    return int(std::lround(std::clamp(std::max(0.0, blur) / 2 * scale, 0.0, double(1 << 20))));
}

}  // namespace

void glowReach(const Glow& g, double sx, double sy, int& mx, int& my) {
    const int passes = std::clamp(g.quality, 1, 3);
    int rx = blurRadius(g.blurX, sx), ry = blurRadius(g.blurY, sy);
    mx = rx * passes + 2;
    my = ry * passes + 2;
}

bool glowArea(const cairo_matrix_t& ctm, const Glow& g, const Rect& localExtent, const Rect& limit, PixelRect& area) {
    if (!localExtent.valid || !limit.valid) return false;
    Matrix m{ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0, ctm.y0};
    Rect dev = m.apply(localExtent);
    // The glow's size follows the drawing scale: a glow on a shrunken stage shrinks with it.
    int mx = 0, my = 0;
    glowReach(g, std::hypot(ctm.xx, ctm.yx), std::hypot(ctm.xy, ctm.yy), mx, my);
    // What reaches the limit is blurred together with the blur's own reach beyond it, so any part
    // of the limit shows exactly the pixels a blur of everything would.
    int x0 = int(std::floor(std::max(dev.x - mx, limit.x - mx)));
    int y0 = int(std::floor(std::max(dev.y - my, limit.y - my)));
    int x1 = int(std::ceil(std::min(dev.right() + mx, limit.right() + mx)));
    int y1 = int(std::ceil(std::min(dev.bottom() + my, limit.bottom() + my)));
    area = PixelRect{x0, y0, x1 - x0, y1 - y0};
    return area.w > 0 && area.h > 0 && double(area.w) * area.h <= 64.0 * 1024 * 1024;
}

GlowLayers makeGlowLayers(const cairo_matrix_t& ctm, const Glow& g, const PixelRect& area,
                          const std::function<void(cairo_t*)>& draw) {
    GlowLayers l;
    l.area = area;
    const int w = area.w, h = area.h;
    l.content = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* off = cairo_create(l.content);
    cairo_matrix_t om = ctm;
    om.x0 -= area.x;
    om.y0 -= area.y;
    cairo_set_matrix(off, &om);
    draw(off);
    cairo_destroy(off);
    cairo_surface_flush(l.content);

    l.mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    const unsigned char* src = cairo_image_surface_get_data(l.content);
    unsigned char* dst = cairo_image_surface_get_data(l.mask);
    const int sStride = cairo_image_surface_get_stride(l.content), dStride = cairo_image_surface_get_stride(l.mask);
    if (src && dst) {
        for (int y = 0; y < h; ++y) {
            auto srow = reinterpret_cast<const std::uint32_t*>(src + size_t(y) * size_t(sStride));
            unsigned char* drow = dst + size_t(y) * size_t(dStride);
            for (int x = 0; x < w; ++x) drow[x] = static_cast<unsigned char>(srow[x] >> 24);
        }
        const int passes = std::clamp(g.quality, 1, 3);
        const int rx = blurRadius(g.blurX, std::hypot(ctm.xx, ctm.yx)), ry = blurRadius(g.blurY, std::hypot(ctm.xy, ctm.yy));
        boxBlurAlpha(dst, w, h, dStride, rx, ry, passes);
        const double strength = std::max(0.0, g.strength);
        if (strength != 1) {
            unsigned char lut[256];
            for (int i = 0; i < 256; ++i) lut[i] = static_cast<unsigned char>(std::min(255.0, std::round(i * strength)));
            for (int y = 0; y < h; ++y) {
                unsigned char* row = dst + size_t(y) * size_t(dStride);
                for (int x = 0; x < w; ++x) row[x] = lut[row[x]];
            }
        }
        cairo_surface_mark_dirty(l.mask);
    }
    return l;
}

void paintGlowLayers(cairo_t* cr, const Glow& g, const GlowLayers& l) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, g.color.r, g.color.g, g.color.b, std::clamp(g.color.a * g.alpha, 0.0, 1.0));
    cairo_mask_surface(cr, l.mask, l.area.x, l.area.y);
    cairo_set_source_surface(cr, l.content, l.area.x, l.area.y);
    cairo_paint(cr);
    cairo_restore(cr);
}

std::size_t GlowLayers::bytes() const {
    std::size_t b = 0;
    for (cairo_surface_t* s : {content, mask})
        if (s) b += imageBytes(s);
    return b;
}

void GlowLayers::release() {
    if (content) cairo_surface_destroy(content);
    if (mask) cairo_surface_destroy(mask);
    content = mask = nullptr;
}

void drawWithGlow(cairo_t* cr, const Glow& g, const Rect& localExtent, const std::function<void(cairo_t*)>& draw) {
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    double cx0, cy0, cx1, cy1;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    cairo_restore(cr);
    PixelRect area;
    // Off the target (nothing to see) or absurdly large: no glow.
    if (!glowArea(ctm, g, localExtent, Rect::of(cx0, cy0, cx1 - cx0, cy1 - cy0), area)) {
        draw(cr);
        return;
    }
    GlowLayers l = makeGlowLayers(ctm, g, area, draw);
    paintGlowLayers(cr, g, l);
    l.release();
}

}  // namespace rt
