#include "runtime/render/glow_cache.h"

#include <memory>
#include <unordered_map>

#include "runtime/render/frame_cache.h"
#include "runtime/render/glow.h"

namespace rt {

namespace {

// A glow's images, and what they were made of: the node (alive), its drawing revision, the matrix
// it was drawn through, its alpha, the glow's shape (its colour is applied when painting) and the
// area covered. A node whose drawing involves masks is not kept: a mask is placed apart from what
// it cuts, and its moves need not reach the node's revision.
struct KeptGlow {
    std::weak_ptr<const Node> node;
    std::uint64_t revision = 0, untracked = 0;
    cairo_matrix_t ctm{};
    double alpha = 0, blurX = 0, blurY = 0, strength = 0;
    int quality = 0;
    PixelRect area;
    bool keepable = false;
    GlowLayers layers;
    std::uint64_t lastUsed = 0;
};

using GlowCache = FrameCache<std::unordered_map<const Node*, KeptGlow>>;

GlowCache& glowCache() {
    static GlowCache c([](KeptGlow& k) { k.layers.release(); }, 0, 240);
    return c;
}

// A few glowing items on a page need a megabyte or two; a single glow larger than this is drawn
// afresh each time.
constexpr std::size_t kGlowBudget = 8u << 20;

bool gKept = true;

bool involvesMasks(const Node& n) {
    if (n.mask() || n.isMask()) return true;
    if (auto c = dynamic_cast<const Container*>(&n))
        for (auto& ch : c->children())
            if (involvesMasks(*ch)) return true;
    return false;
}

bool sameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}

bool sameArea(const PixelRect& a, const PixelRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

void drawKeptGlow(cairo_t* cr, const Node& n, double alpha, const Glow& g, const Rect& localExtent, const Rect& limit,
                  const std::function<void(cairo_t*)>& draw) {
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    PixelRect area;
    if (!gKept || !glowArea(ctm, g, localExtent, limit, area) || std::size_t(area.w) * std::size_t(area.h) * 5 > kGlowBudget) {
        drawWithGlow(cr, g, localExtent, draw);
        return;
    }
    auto& cache = glowCache();
    auto [it, made] = cache.entries.try_emplace(&n);
    KeptGlow& k = it->second;
    k.lastUsed = cache.frame;
    const bool same = !made && k.node.lock().get() == &n && k.revision == n.drawingRevision() &&
                      k.untracked == untrackedChangeCount() && sameMatrix(k.ctm, ctm) && k.alpha == alpha &&
                      k.blurX == g.blurX && k.blurY == g.blurY && k.strength == g.strength && k.quality == g.quality &&
                      sameArea(k.area, area) && (!k.keepable || k.layers.content);
    if (!same) {
        cache.release(k);
        k.node = n.weak_from_this();
        k.revision = n.drawingRevision();
        k.untracked = untrackedChangeCount();
        k.ctm = ctm;
        k.alpha = alpha;
        k.blurX = g.blurX, k.blurY = g.blurY, k.strength = g.strength, k.quality = g.quality;
        k.area = area;
        k.keepable = !involvesMasks(n);
        if (k.keepable) k.layers = makeGlowLayers(ctm, g, area, draw);
    }
    if (!k.keepable) {
        drawWithGlow(cr, g, localExtent, draw);
        return;
    }
    paintGlowLayers(cr, g, k.layers);
}

void sweepKeptGlows(bool screenChanged) {
    auto& cache = glowCache();
    cache.sweep();
    for (auto it = cache.entries.begin(); it != cache.entries.end();) {
        if (it->second.node.expired()) {  // the node is gone (and its address may serve another)
            cache.release(it->second);
            it = cache.entries.erase(it);
        } else {
            ++it;
        }
    }
    cache.keepWithin(kGlowBudget, [](const KeptGlow& k) { return k.layers.bytes(); });
    if (screenChanged) cache.forgetOlder(1);
}

std::size_t keptGlowBytes() {
    std::size_t bytes = 0;
    for (auto& [n, k] : glowCache().entries) bytes += k.layers.bytes();
    return bytes;
}

void setKeptGlows(bool on) { gKept = on; }

void clearKeptGlows() { glowCache().clear(); }

}  // namespace rt
