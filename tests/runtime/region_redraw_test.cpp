// Drawing only what changed: the damage collected after changes, and region redraws of it against
// whole redraws of the same state, pixel for pixel.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "runtime/render/damage.h"
#include "runtime/render/glow_cache.h"
#include "runtime/render/renderer.h"
#include "runtime/stage.h"

namespace rt {
namespace {

// Adds the sizes up in 64 bits, widening before the multiplication. Pixels shared by two
// rectangles count twice, so the sum is at least the number of pixels covered and the "less than"
// checks on it err on the strict side.
long long areaOf(const std::vector<PixelRect>& rects) {
    long long a = 0;
    for (auto& r : rects) a += (long long)r.w * r.h;
    return a;
}

// Right and bottom edges are exclusive: a rectangle with x 10 and w 5 holds 10 up to 14.9 but not
// 15. The point is in output pixels, and is a double because tests pass stage coordinates scaled
// down.
bool covers(const std::vector<PixelRect>& rects, double x, double y) {
    for (auto& r : rects)
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    return false;
}

// A picture kept from frame to frame, as the window keeps it: each frame redraws what changed.
class Window {
public:
    // The image starts fully transparent, so a first frame() has to fill it before a later one can
    // be judged; each test calls it once before making the changes it measures.
    Window(int w, int h) : w_(w), h_(h), surf_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
    ~Window() { cairo_surface_destroy(surf_); }
    std::vector<PixelRect> frame(Stage& stage) {
        // The tracker remembers the stage from call to call, so it has to be asked exactly once
        // per redraw, and with the surface's own size. Its answer is both what gets redrawn and
        // what the tests inspect.
        auto rects = tracker_.collect(stage, w_, h_);
        cairo_t* cr = cairo_create(surf_);
        // Nothing is cleared first: pixels outside the rectangles stay as the previous frame left
        // them. A change the tracker misses therefore remains on the surface as an old picture,
        // which is what the comparisons look for.
        renderStageRegions(cr, stage, w_, h_, rects);
        cairo_destroy(cr);
        // Cairo may hold back drawing; it must be flushed before firstDifference reads the pixel
        // memory directly.
        cairo_surface_flush(surf_);
        return rects;
    }
    cairo_surface_t* surface() const { return surf_; }

private:
    int w_, h_;
    cairo_surface_t* surf_;
    DamageTracker tracker_;
};

// Cairo rasterises an antialiased edge a little differently when the drawing is clipped to a region
// than across the whole output (dashed and long strokes most): edge pixels can differ by up to 17
// levels of 255. A node left undrawn, or drawn where it no longer is, differs by far more.
constexpr int kEdgeRounding = 24;

// Where two pictures differ by more than rounding at an edge ("" when they do not).
std::string firstDifference(cairo_surface_t* a, cairo_surface_t* b) {
    // Size and stride come from the first picture and are used for both, so the two must have the
    // same size and format. Callers pass the window's surface first and the whole redraw second,
    // or the message would name them the wrong way round.
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    const int stride = cairo_image_surface_get_stride(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride in bytes, since Cairo may pad them. Each ARGB32 pixel is then
        // one 32-bit word in native byte order.
        auto ra = reinterpret_cast<const std::uint32_t*>(pa + std::size_t(y) * std::size_t(stride));
        auto rb = reinterpret_cast<const std::uint32_t*>(pb + std::size_t(y) * std::size_t(stride));
        for (int x = 0; x < w; ++x) {
            int worst = 0;
            // Each of the four channels is compared by itself and the largest gap counts. For
            // ff804020 against ff805a20 the gap is 0x5a - 0x40 = 26, over the limit of 24;
            // ff805020 would give 16 and pass.
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(int(ra[x] >> shift & 255) - int(rb[x] >> shift & 255)));
            if (worst > kEdgeRounding) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "pixel %d,%d: %08x after region redraws, %08x whole", x, y, ra[x], rb[x]);
                return buf;
            }
        }
    }
    return "";
}

// The showcase screen (a tweened tile, text with Chinese and emoji, a masked clip, a glowing clip of
// two frames, a dashed ring) and, made by code, a layer of tiles and a drawing surface.
struct Scene {
    // Declared first, so it is built before the screen and nodes below and destroyed after this
    // struct has let go of them.
    Stage stage{FIXTURES_DIR "/showcase"};
    std::shared_ptr<Screen> screen;
    ClipPtr root;
    std::shared_ptr<Container> layer = std::make_shared<Container>();
    std::shared_ptr<Surface> pen = std::make_shared<Surface>();

    // A constructor cannot use ASSERT, so a failed start returns early with screen and root null.
    // Each test checks s.screen before touching anything else, because named() goes through root.
    Scene() {
        stage.setTraceSink([](const std::string&) {});
        screen = stage.startScreen("showcase");
        if (!screen) return;
        root = screen->root();
        root->addChild(layer);
        root->addChild(pen);
        for (int i = 0; i < 3; ++i)
            if (auto t = screen->make("tile")) {
                // The tiles stand in a row at x 400, 700 and 1000, in stage units.
                t->setPos(400 + 300 * i, 760);
                layer->addChild(t);
            }
    }
    // Finds direct children of the root only. randomChange calls methods on the node it picks
    // without a null check, so the names it lists have to exist on each frame of the main
    // timeline.
    NodePtr named(const char* n) const { return root->child(n); }
    // The main timeline's tile and the layer's.
    std::vector<std::shared_ptr<Container>> tiles() const {
        std::vector<std::shared_ptr<Container>> out;
        if (auto t = std::dynamic_pointer_cast<Container>(named("tile"))) out.push_back(t);
        for (auto& c : layer->children())
            if (auto t = std::dynamic_pointer_cast<Container>(c)) out.push_back(t);
        return out;
    }
};

// The whole picture of the stage as it is now, every glow drawn afresh.
void drawWhole(Stage& stage, cairo_surface_t* out) {
    // With keeping switched on, the reference could show the same outdated glow as the window and
    // the two would agree wrongly. The switch is not tied to one stage, so it is put back at the
    // end for the next region redraw to use kept glows again.
    setKeptGlows(false);
    cairo_t* cr = cairo_create(out);
    renderStage(cr, stage, cairo_image_surface_get_width(out), cairo_image_surface_get_height(out));
    cairo_destroy(cr);
    cairo_surface_flush(out);
    setKeptGlows(true);
}

// One random change of the kinds the pages make.
void randomChange(Scene& s, std::mt19937& rng) {
    // All randomness comes from the one generator passed in, so a failing seed replays the same
    // changes in the same build.
    auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    // The list must not be empty, as size() - 1 would wrap round to a huge index. The node list
    // below has seven fixed entries, and case 14 checks its own list first.
    auto pickOf = [&](const std::vector<NodePtr>& v) { return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng)]; };
    std::vector<NodePtr> nodes = {s.named("tile"), s.named("words"), s.named("masked"), s.named("glowing"),
                                  s.named("ring"), s.layer, s.pen};
    for (auto& c : s.layer->children()) nodes.push_back(c);
    NodePtr n = pickOf(nodes);
    auto masked = std::dynamic_pointer_cast<Container>(s.named("masked"));
    auto glowing = std::dynamic_pointer_cast<Clip>(s.named("glowing"));
    const auto tiles = s.tiles();
    // The bounds are inclusive, so a new case needs the upper one raised too. Some picks change
    // nothing, such as a new glow colour for a node without a glow; frames with no damage are
    // allowed for in the test.
    switch (std::uniform_int_distribution<int>(0, 17)(rng)) {
        // Reaches beyond the stage on each side, so nodes also leave it, straddle its edge and
        // come back.
        case 0: n->setPos(uni(-100, 2000), uni(-100, 1150)); break;
        // A short step, so the old and new places usually overlap, unlike the jump above.
        case 1: n->setPos(n->x() + uni(-30, 30), n->y() + uni(-30, 30)); break;
        case 2: n->setScale(uni(0.3, 1.8)); break;
        case 3: n->setRotation(uni(-180, 180)); break;
        // Frames count from 1, so the last valid one is frameCount() itself.
        case 4: s.root->stopAt(std::uniform_int_distribution<int>(1, s.root->frameCount())(rng)); break;
        case 5: n->setVisible(!n->visible()); break;
        // About one time in five the node becomes fully transparent; otherwise a fresh draw gives
        // 0.2 to 1. Without the special case exactly 0 would hardly ever come up.
        case 6: n->setAlpha(uni(0, 1) < 0.2 ? 0 : uni(0.2, 1)); break;
        case 7: {
            static const char* texts[] = {"数一数", "Count 1 2 3", "🍎🍎🍎 苹果", "", "7 + 8 = 15"};
            if (auto t = std::dynamic_pointer_cast<TextField>(s.named("words")))
                t->setText(texts[std::uniform_int_distribution<int>(0, 4)(rng)]);
            break;
        }
        case 8:
            // Turns the glow on or off. The last value is cut to a whole number, so 3.7 gives 3
            // and the result is 1, 2 or 3.
            if (n->glow()) n->setGlow(std::nullopt);
            else n->setGlow(Glow{{0.2, 0.6, 1, 1}, 1, uni(4, 30), uni(4, 30), uni(1, 3), int(uni(1, 3.99))});
            break;
        case 9:
            if (masked && masked->child("m")) {
                auto m = masked->child("m");
                m->setPos(m->x() + uni(-80, 80), m->y() + uni(-80, 80));
            }
            break;
        case 10:
            // Clearing is rare so that strokes pile up: otherwise each pass adds a line of four
            // joined segments in a new width and colour to what is already drawn.
            if (uni(0, 1) < 0.15) {
                s.pen->clear();
            } else {
                s.pen->lineStyle(uni(0, 24), Color{uni(0, 1), uni(0, 1), uni(0, 1), 1});
                s.pen->moveTo(uni(0, 1920), uni(0, 1080));
                for (int i = 0; i < 4; ++i) s.pen->lineTo(uni(0, 1920), uni(0, 1080));
            }
            break;
        case 11:
            // An empty layer goes straight to adding a tile, which keeps the removal index valid.
            // Removal picks from 0 to count - 1, while insertion may also use count, which puts
            // the tile after the last child.
            if (s.layer->numChildren() > 0 && uni(0, 1) < 0.5) {
                s.layer->removeChildAt(std::uniform_int_distribution<int>(0, s.layer->numChildren() - 1)(rng));
            } else if (auto t = s.screen->make("tile")) {
                t->setPos(uni(0, 1920), uni(0, 1080));
                s.layer->addChildAt(t, std::uniform_int_distribution<int>(0, s.layer->numChildren())(rng));
            }
            break;
        case 12: s.root->raiseToTop(pickOf({s.named("tile"), s.named("masked"), s.named("glowing"), s.layer})); break;
        case 13:
            // One frame at 24 per second, about 41.7 ms. The clock moves before the tick so that
            // anything timed sees the new time during it.
            s.stage.setNow(s.stage.now() + 1000.0 / 24);
            s.stage.tick();
            break;
        case 14: {  // a part moved within a clip: the glowing clip's star, a tile's number
            std::vector<NodePtr> parts;
            // The clip's own properties stay as they are; only something inside it moves. Its
            // damage, and any glow around it, must still follow.
            if (glowing && glowing->child("star")) parts.push_back(glowing->child("star"));
            for (auto& t : tiles)
                if (t->child("txt")) parts.push_back(t->child("txt"));
            if (!parts.empty()) {
                NodePtr p = pickOf(parts);
                p->setPos(p->x() + uni(-20, 20), p->y() + uni(-20, 20));
            }
            break;
        }
        case 15:
            if (!tiles.empty())
                if (auto t = std::dynamic_pointer_cast<TextField>(tiles[rng() % tiles.size()]->child("txt")))
                    t->setText(std::to_string(rng() % 20));
            break;
        case 16:
            if (glowing) glowing->stopAt(glowing->currentFrame() == 1 ? 2 : 1);
            break;
        case 17:
            if (n->glow()) {
                // Works on a copy, so the node sees no change until setGlow hands the whole glow
                // back. A new colour leaves the glow's reach alone, while a new blur alters how
                // far it spreads.
                Glow g = *n->glow();
                if (uni(0, 1) < 0.5) g.color = Color{uni(0, 1), uni(0, 1), uni(0, 1), 1};
                else g.blurX = uni(4, 30);
                n->setGlow(g);
            }
            break;
    }
}

// One run: output size, random seed and scene variant. Sizes of another shape than the stage leave
// bars: at 800x600 a 1920x1080 stage is scaled by 0.4167 to 800x450, leaving 150 rows outside it.
struct RegionCase {
    int outW, outH;
    unsigned seed;
    bool glowingTiles = false;  // every tile and the text glow, so most changes happen under a glow
};

// Gives names such as 701x430_seed2 or 960x540_seed5_glowing. Test names must be unique and may
// hold only letters, digits and underscores; the seed tells apart the two runs at 960x540.
std::string nameOf(const RegionCase& c) {
    return std::to_string(c.outW) + "x" + std::to_string(c.outH) + "_seed" + std::to_string(c.seed) +
           (c.glowingTiles ? "_glowing" : "");
}
// GoogleTest finds this by argument type, so it has to stay in the same namespace as RegionCase.
void PrintTo(const RegionCase& c, std::ostream* os) { *os << nameOf(c); }

class RegionRedraw : public ::testing::TestWithParam<RegionCase> {};

// The window's picture is carried through all 80 steps and never reset, so an error in one region
// redraw stays visible to the comparison until something redraws that spot.
TEST_P(RegionRedraw, RandomChangesRedrawnByRegionMatchWholeRedraws) {
    const RegionCase c = GetParam();
    Scene s;
    ASSERT_TRUE(s.screen);
    if (c.glowingTiles) {
        for (auto& t : s.tiles()) t->setGlow(Glow{{1, 0.8, 0.1, 1}, 1, 16, 16, 2, 2});
        s.named("words")->setGlow(Glow{});
    }
    std::mt19937 rng(c.seed);
    Window win(c.outW, c.outH);
    cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.outW, c.outH);
    // Fills the window with the starting picture; its rectangles are not counted as a region
    // redraw.
    win.frame(s.stage);
    int partial = 0;
    const int steps = 80;
    for (int step = 0; step < steps; ++step) {
        // Several changes can fall between two frames, even on the same node, so the damage has to
        // span from the last drawn state to the final one, not just the latest change.
        int changes = std::uniform_int_distribution<int>(1, 3)(rng);
        for (int i = 0; i < changes; ++i) randomChange(s, rng);
        auto rects = win.frame(s.stage);
        // Frames with no damage do not count, nor do those whose rectangles add up to the whole
        // output or more.
        if (!rects.empty() && areaOf(rects) < (long long)c.outW * c.outH) ++partial;
        drawWhole(s.stage, whole);
        std::string diff = firstDifference(win.surface(), whole);
        // Stops at the first mismatch, since the faulty pixels would be carried into later steps
        // and hide where the trouble began.
        ASSERT_EQ(diff, "") << "step " << step << " (seed " << c.seed << ")";
    }
    cairo_surface_destroy(whole);
    // Redrawing everything each time would pass the pixel comparison, so at least 41 of the 80
    // frames must have been partial.
    EXPECT_GT(partial, steps / 2);  // most frames were region redraws, not whole ones
}

INSTANTIATE_TEST_SUITE_P(Sizes, RegionRedraw,
                         ::testing::Values(RegionCase{960, 540, 1}, RegionCase{701, 430, 2}, RegionCase{480, 360, 3},
                                           RegionCase{1280, 720, 4}, RegionCase{960, 540, 5, true},
                                           RegionCase{800, 600, 6, true}),
                         [](const auto& info) { return nameOf(info.param); });

// ---------------------------------------------------------------- glows kept from frame to frame

struct GlowChange {
    // The text names the case in failure messages. The change is a plain function pointer, so the
    // lambdas in the list cannot capture anything and reach the scene through their argument.
    const char* what;
    void (*change)(Scene&);
};

void PrintTo(const GlowChange& c, std::ostream* os) { *os << c.what; }

class KeptGlow : public ::testing::TestWithParam<GlowChange> {};

std::shared_ptr<Clip> glowingClip(Scene& s) { return std::dynamic_pointer_cast<Clip>(s.named("glowing")); }
// Needs at least one tile in the layer; front() on an empty list is undefined.
std::shared_ptr<Container> firstTile(Scene& s) { return std::dynamic_pointer_cast<Container>(s.layer->children().front()); }

// A change to a glowing node or to what it draws: the region redrawn after it shows the node as
// drawing it afresh would, never the glow or drawing kept from before.
TEST_P(KeptGlow, AChangeIsNeverShownWithTheGlowKeptFromBefore) {
    Scene s;
    ASSERT_TRUE(s.screen);
    // Keeps the main timeline from adding damage of its own, so the change under test is the only
    // cause of what is redrawn.
    s.root->stop();
    firstTile(s)->setGlow(Glow{{1, 0.8, 0.1, 1}, 1, 16, 16, 2, 2});
    s.named("words")->setGlow(Glow{});
    Window win(800, 600);  // with bars above and below the stage
    win.frame(s.stage);
    s.named("ring")->setX(s.named("ring")->x() + 1);  // a frame that redraws a region only
    win.frame(s.stage);
    // If no glow had been kept by now, the change below could not reveal an outdated one and the
    // test would prove nothing.
    ASSERT_GT(keptGlowBytes(), 0u);
    GetParam().change(s);
    auto rects = win.frame(s.stage);
    ASSERT_FALSE(rects.empty()) << GetParam().what;
    // The redraw must also be partial, under 480000 pixels, because redrawing everything would not
    // show that the change was tracked to its own region.
    EXPECT_LT(areaOf(rects), 800 * 600) << GetParam().what;
    cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
    drawWhole(s.stage, whole);
    EXPECT_EQ(firstDifference(win.surface(), whole), "") << GetParam().what;
    cairo_surface_destroy(whole);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptGlow,
    ::testing::Values(
        GlowChange{"a glowing tile's number changed",
                   [](Scene& s) { std::dynamic_pointer_cast<TextField>(firstTile(s)->child("txt"))->setText("4"); }},
        GlowChange{"a glowing text changed", [](Scene& s) { std::dynamic_pointer_cast<TextField>(s.named("words"))->setText("7 + 8"); }},
        GlowChange{"a glowing tile's number moved", [](Scene& s) { firstTile(s)->child("txt")->setX(25); }},
        GlowChange{"a glowing clip went to its next frame", [](Scene& s) { glowingClip(s)->stopAt(2); }},
        GlowChange{"a glowing clip's star was hidden", [](Scene& s) { glowingClip(s)->child("star")->setVisible(false); }},
        GlowChange{"a glowing clip was given a tile",
                   [](Scene& s) {
                       auto t = s.screen->make("tile");
                       t->setPos(-90, 60);
                       glowingClip(s)->addChild(t);
                   }},
        GlowChange{"a tile in a glowing clip changed its number",
                   [](Scene& s) {
                       auto t = std::dynamic_pointer_cast<Container>(s.screen->make("tile"));
                       glowingClip(s)->addChild(t);
                       // Lets the new tile live through one tick before its number is set. No
                       // window frame comes between, so adding the tile and changing its text
                       // arrive as one change.
                       s.stage.tick();
                       std::dynamic_pointer_cast<TextField>(t->child("txt"))->setText("8");
                   }},
        GlowChange{"a glow's colour changed",
                   [](Scene& s) {
                       Glow g = *glowingClip(s)->glow();
                       g.color = Color{0, 0.4, 1, 1};
                       glowingClip(s)->setGlow(g);
                   }},
        GlowChange{"a glow's blur changed",
                   [](Scene& s) {
                       Glow g = *glowingClip(s)->glow();
                       g.blurY = 6;
                       g.strength = 1;
                       glowingClip(s)->setGlow(g);
                   }},
        GlowChange{"a glowing clip faded", [](Scene& s) { glowingClip(s)->setAlpha(0.4); }},
        GlowChange{"a glowing tile moved by part of a pixel", [](Scene& s) { firstTile(s)->setX(firstTile(s)->x() + 0.7); }},
        GlowChange{"the layer of a glowing tile began to glow", [](Scene& s) { s.layer->setGlow(Glow{{0, 0.4, 1, 1}, 1, 4, 4, 1, 1}); }},
        GlowChange{"a glowing tile's face turned",
                   [](Scene& s) { firstTile(s)->children().front()->setRotation(20); }}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// ---------------------------------------------------------------- what counts as a change

struct QuietCase {
    // A change that must leave the picture alone, with an optional setup; prepare is null where
    // the scene needs none.
    const char* what;
    void (*prepare)(Scene&);  // before the first frame
    void (*change)(Scene&);
};

class NothingSeen : public ::testing::TestWithParam<QuietCase> {};

TEST_P(NothingSeen, ChangesThatShowNothingDrawNothing) {
    Scene s;
    ASSERT_TRUE(s.screen);
    s.root->stop();
    if (GetParam().prepare) GetParam().prepare(s);
    Window win(640, 360);
    win.frame(s.stage);
    // Read after the first frame, so the setup and the scene's own construction are not counted.
    // The later check is stricter than empty damage: the change must not even have been counted as
    // one.
    auto before = changeCount();
    GetParam().change(s);
    EXPECT_TRUE(win.frame(s.stage).empty()) << GetParam().what;
    EXPECT_EQ(changeCount(), before) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NothingSeen,
    ::testing::Values(
        QuietCase{"a hidden node moved and turned", [](Scene& s) { s.named("tile")->setVisible(false); },
                  [](Scene& s) {
                      s.named("tile")->setPos(10, 10);
                      s.named("tile")->setRotation(30);
                  }},
        QuietCase{"a text changed under a hidden layer", [](Scene& s) { s.layer->setVisible(false); },
                  [](Scene& s) {
                      auto t = std::dynamic_pointer_cast<Container>(s.layer->children().front());
                      std::dynamic_pointer_cast<TextField>(t->child("txt"))->setText("9");
                  }},
        QuietCase{"a property set to the value it has", nullptr,
                  [](Scene& s) { s.named("ring")->setPos(s.named("ring")->x(), s.named("ring")->y()); }},
        QuietCase{"a node off the stage changed", nullptr,
                  [](Scene& s) {
                      // The tile is never added to a parent, so its position and glow cannot reach
                      // the picture.
                      auto t = s.screen->make("tile");
                      t->setPos(100, 100);
                      t->setGlow(Glow{});
                  }},
        QuietCase{"a clip playing frames that all show the same",
                  // the main timeline moves only the tile, and code has placed the tile
                  [](Scene& s) { s.named("tile")->setPos(300, 400); },
                  [](Scene& s) {
                      // The test stopped the root beforehand, so it has to be set playing again
                      // for the ticks to step through frames.
                      s.root->play();
                      for (int i = 0; i < 5; ++i) s.stage.tick();
                  }}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(NothingSeen, AHiddenClipKeepsItsTimelineRunning) {
    Scene s;
    ASSERT_TRUE(s.screen);
    s.root->setVisible(false);
    Window win(640, 360);
    win.frame(s.stage);
    int frame = s.root->currentFrame();
    for (int i = 0; i < 3; ++i) s.stage.tick();
    // One frame per tick, hidden or not. The root is left playing here, unlike in the other tests,
    // and the sum holds only if the timeline does not wrap within three frames.
    EXPECT_EQ(s.root->currentFrame(), frame + 3);
    EXPECT_TRUE(win.frame(s.stage).empty());
}

TEST(Damage, AMoveDamagesWhereTheNodeWasAndIsAndLittleElse) {
    Scene s;
    ASSERT_TRUE(s.screen);
    s.root->stop();
    Window win(960, 540);
    win.frame(s.stage);
    auto tile = s.layer->children().front();
    // Taken before the move, since localToGlobal answers for the present position only.
    Point was = tile->localToGlobal({0, 0});
    tile->setPos(1500, 200);
    Point now = tile->localToGlobal({0, 0});
    auto rects = win.frame(s.stage);
    // The output is half the stage's size, hence the halving: the new place at 1500,200 is looked
    // for at pixel 750,100.
    EXPECT_TRUE(covers(rects, was.x / 2, was.y / 2));
    EXPECT_TRUE(covers(rects, now.x / 2, now.y / 2));
    // A twentieth of the output is 25920 pixels. One rectangle stretched over both the old and new
    // places would be far larger, so the two must be damaged separately.
    EXPECT_LT(areaOf(rects), 960 * 540 / 20);
}

TEST(Damage, APenStrokeDamagesItsNewSegmentOnly) {
    Scene s;
    ASSERT_TRUE(s.screen);
    s.root->stop();
    s.pen->lineStyle(8, Color{1, 0, 0, 1});
    s.pen->moveTo(100, 100);
    s.pen->lineTo(1800, 100);
    Window win(960, 540);
    win.frame(s.stage);
    // The pen goes on from 1800,100, where it stood before the frame, so the new piece is a short
    // vertical line. At half size it runs from 900,50 to 900,70, and the check below takes its
    // middle.
    s.pen->lineTo(1800, 140);
    auto rects = win.frame(s.stage);
    EXPECT_TRUE(covers(rects, 900, 60));
    // Pixel 100,50 lies on the first line, at 200,100 on the stage, which was already drawn and
    // must not be damaged again.
    EXPECT_FALSE(covers(rects, 100, 50));
}

TEST(Damage, MergedRectanglesAreFewAndCoverEveryDamagedPixel) {
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<PixelRect> in;
        int n = std::uniform_int_distribution<int>(1, 90)(rng);
        // Adding 1 keeps each width and height between 1 and 60, so no rectangle is empty and each
        // has a last pixel to test.
        for (int i = 0; i < n; ++i)
            in.push_back(PixelRect{int(rng() % 900), int(rng() % 500), int(rng() % 60) + 1, int(rng() % 60) + 1});
        auto out = mergeRects(in, 6);
        EXPECT_LE(out.size(), 6u);
        // Three pixels stand for each rectangle: first corner, last corner and the middle of the
        // top row. For x 10, y 20, w 5, h 4 they are 10,20, then 14,23 and 12,20; the 1 is taken
        // off because the far edges are exclusive.
        for (auto& r : in)
            for (auto [x, y] : {std::pair{r.x, r.y}, {r.x + r.w - 1, r.y + r.h - 1}, {r.x + r.w / 2, r.y}})
                ASSERT_TRUE(covers(out, x, y)) << "round " << round;
    }
}

}  // namespace
}  // namespace rt
