// An opaque rectangle over the areas being drawn hides what lies beneath it: which node serves as
// that backdrop, and that skipping what it hides changes no pixel.
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/node.h"
#include "runtime/render/backdrop.h"
#include "runtime/render/damage.h"
#include "runtime/render/renderer.h"
#include "runtime/stage.h"
#include "tests/runtime/shapes_in_code.h"

namespace rt {
namespace {

using testing_support::filled;
using testing_support::rectPathOf;
using testing_support::solid;

// The table checks only the returned verdict; the rectangle itself is checked once, after the
// loop. Drawing direction and a redundant last line back to the start must not matter, but a path
// without Close fails even when its lines meet again, and so does one with zero height.
TEST(Backdrop, PlainRectanglesAreToldFromOtherPaths) {
    struct Case {
        const char* what;
        std::vector<PathOp> path;
        bool plain;
    } cases[] = {
        {"four sides", rectPathOf(10, 20, 30, 40), true},
        {"drawn the other way round",
         {PathOp{PathOp::Move, {10, 20}}, PathOp{PathOp::Line, {10, 60}}, PathOp{PathOp::Line, {40, 60}},
          PathOp{PathOp::Line, {40, 20}}, PathOp{PathOp::Close, {}}},
         true},
        {"a fourth line back to the start",
         {PathOp{PathOp::Move, {0, 0}}, PathOp{PathOp::Line, {5, 0}}, PathOp{PathOp::Line, {5, 5}},
          PathOp{PathOp::Line, {0, 5}}, PathOp{PathOp::Line, {0, 0}}, PathOp{PathOp::Close, {}}},
         true},
        {"a slanted side",
         {PathOp{PathOp::Move, {0, 0}}, PathOp{PathOp::Line, {5, 0}}, PathOp{PathOp::Line, {6, 5}},
          PathOp{PathOp::Line, {0, 5}}, PathOp{PathOp::Close, {}}},
         false},
        {"a rounded corner",
         {PathOp{PathOp::Move, {2, 0}}, PathOp{PathOp::Line, {5, 0}}, PathOp{PathOp::Line, {5, 5}},
          PathOp{PathOp::Line, {0, 5}}, PathOp{PathOp::Curve, {0, 1, 1, 0, 2, 0}}, PathOp{PathOp::Close, {}}},
         false},
        {"not closed",
         {PathOp{PathOp::Move, {0, 0}}, PathOp{PathOp::Line, {5, 0}}, PathOp{PathOp::Line, {5, 5}},
          PathOp{PathOp::Line, {0, 5}}, PathOp{PathOp::Line, {0, 0}}},
         false},
        {"flat", rectPathOf(0, 0, 10, 0), false},
    };
    for (const auto& c : cases) {
        Rect r;
        EXPECT_EQ(plainRectangle(c.path, r), c.plain) << c.what;
    }
    Rect r;
    // ASSERT rather than EXPECT, because r has nothing worth comparing if the call fails. The four
    // numbers all differ, so a mixed-up field shows, and so would a far corner stored as a size:
    // the right edge is at 10 + 30 = 40, while w must be 30.
    ASSERT_TRUE(plainRectangle(rectPathOf(10, 20, 30, 40), r));
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 20);
    EXPECT_EQ(r.w, 30);
    EXPECT_EQ(r.h, 40);
}

TEST(Backdrop, OnlyAnOpaqueUnturnedRectangleOverEveryAreaServes) {
    const Color green{0, 0.6, 0, 1};
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything and reach
        // the scene only through these two nodes.
        void (*change)(ShapeNode& cover, Container& holder);
        std::vector<PixelRect> areas;
        bool serves;
    };
    // Both lie within the 160x90 cover: the first spans 20 to 70 each way, the second 120 to 150
    // across and 10 to 40 down.
    const std::vector<PixelRect> inside{{20, 20, 50, 50}, {120, 10, 30, 30}};
    // In the second case an area runs from 180 to 210, beyond the cover's right edge at 160. In
    // the last one the area ends at 190 by 105, which the cover reaches only once scaled, to 160 *
    // 1.2 = 192 by 90 * 1.2 = 108.
    const Case cases[] = {
        {"opaque, over both areas", [](ShapeNode&, Container&) {}, inside, true},
        {"an area reaches past it", [](ShapeNode&, Container&) {}, {{20, 20, 50, 50}, {180, 10, 30, 30}}, false},
        {"translucent", [](ShapeNode& c, Container&) { c.setAlpha(0.5); }, inside, false},
        {"in a translucent container", [](ShapeNode&, Container& h) { h.setAlpha(0.9); }, inside, false},
        {"hidden", [](ShapeNode& c, Container&) { c.setVisible(false); }, inside, false},
        {"turned a little", [](ShapeNode& c, Container&) { c.setRotation(3); }, inside, false},
        {"glowing", [](ShapeNode& c, Container&) { c.setGlow(Glow{{1, 1, 0, 1}, 1, 8, 8, 1, 1}); }, inside, false},
        {"in a glowing container", [](ShapeNode&, Container& h) { h.setGlow(Glow{{1, 1, 0, 1}, 1, 8, 8, 1, 1}); }, inside,
         false},
        {"scaled up over them", [](ShapeNode& c, Container&) { c.setScale(1.2); }, {{20, 20, 170, 85}}, true},
    };
    for (const auto& c : cases) {
        // The tree is built anew for each case because the change alters its nodes.
        auto root = std::make_shared<Container>();
        root->addChild(std::make_shared<ShapeNode>(filled(rectPathOf(0, 0, 200, 100), solid({1, 0, 0, 1}))));
        auto holder = std::make_shared<Container>();
        auto cover = std::make_shared<ShapeNode>(filled(rectPathOf(0, 0, 160, 90), solid(green)));
        holder->addChild(cover);
        root->addChild(holder);
        c.change(*cover, *holder);
        const Node* found = findBackdrop(*root, Matrix{}, c.areas, false);
        // Compared with the cover and not with null, since the red rectangle beneath is opaque too
        // and may rightly be found when the cover is ruled out.
        EXPECT_EQ(found == cover.get(), c.serves) << c.what;
    }
}

TEST(Backdrop, TheLastCoverDrawnServesAndItsPaintMustBeOpaqueThroughout) {
    auto root = std::make_shared<Container>();
    auto first = std::make_shared<ShapeNode>(filled(rectPathOf(0, 0, 200, 100), solid({1, 0, 0, 1})));
    Paint fading;
    fading.kind = Paint::Linear;
    fading.x1 = 200;
    // One end is opaque and the other half transparent, so a check of the first stop alone would
    // wrongly accept this paint.
    fading.stops = {{0, {0, 0, 1, 1}}, {1, {0, 0, 1, 0.5}}};
    auto translucentGradient = std::make_shared<ShapeNode>(filled(rectPathOf(0, 0, 200, 100), fading));
    root->addChild(first);
    root->addChild(translucentGradient);
    const std::vector<PixelRect> areas{{0, 0, 200, 100}};
    // The backdrop need not be the topmost node: the gradient above lets the red through, so the
    // red one still serves.
    EXPECT_EQ(findBackdrop(*root, Matrix{}, areas, false), first.get());
    Paint opaqueGradient = fading;
    opaqueGradient.stops[1].color.a = 1;
    auto second = std::make_shared<ShapeNode>(filled(rectPathOf(0, 0, 200, 100), opaqueGradient));
    root->addChild(second);
    // Both the red rectangle and the new one qualify now; the one drawn later must win, as it
    // hides more.
    EXPECT_EQ(findBackdrop(*root, Matrix{}, areas, false), second.get());
    // With no areas every rectangle would cover them all trivially, so the empty list has to give
    // null.
    EXPECT_EQ(findBackdrop(*root, Matrix{}, {}, false), nullptr);
}

// Pixels of an image.
std::uint32_t pixel(cairo_surface_t* s, int x, int y) {
    // Cairo requires a flush before the pixels of a surface are read directly.
    cairo_surface_flush(s);
    // The stride counts bytes and may include padding, so it is applied to the byte pointer before
    // the cast to 32-bit pixels.
    auto row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    // ARGB32 keeps alpha in the top byte; masking it off leaves 0xRRGGBB, the form of the expected
    // colours.
    return reinterpret_cast<std::uint32_t*>(row)[x] & 0xffffff;
}

TEST(Backdrop, WhatLiesBeneathShowsWhereverTheCoverDoesNotReach) {
    // A red square lies under a green cover over the left half of a 200x100 stage drawn at 2x with a
    // 20 px bar above and below. Each redraw starts from a blue picture, so what a redraw left
    // alone stays blue.
    Stage stage(FIXTURES_DIR);
    stage.setStageSize(200, 100, 24);
    auto under = std::make_shared<ShapeNode>(filled(rectPathOf(40, 20, 120, 60), solid({1, 0, 0, 1})));
    auto cover = std::make_shared<ShapeNode>(filled(rectPathOf(0, 0, 100, 100), solid({0, 1, 0, 1})));
    // Added second, so it is drawn over the red square and hides its part from x = 40 to 100,
    // leaving 100 to 160 in sight.
    stage.root().addChild(under);
    stage.root().addChild(cover);
    // A stage point (x, y) lands on pixel (2x, 2y + 20). The cover thus fills 0 to 200 across and
    // 20 to 220 down, and the red square 80 to 320 by 60 to 180. The probe at (350, 100) is right
    // of both and expects the white stage.
    const int w = 400, h = 240;
    const std::uint32_t red = 0xff0000, green = 0x00ff00, blue = 0x0000ff, black = 0, white = 0xffffff;
    struct Case {
        const char* what;
        std::vector<PixelRect> regions;  // empty: a whole redraw
        struct Probe { int x, y; std::uint32_t colour; };
        std::vector<Probe> probes;
    } cases[] = {
        {"whole", {}, {{50, 100, green}, {150, 100, green}, {250, 100, red}, {350, 100, white}, {200, 10, black}}},
        {"only under the cover", {{20, 40, 100, 100}, {120, 150, 60, 40}},
         {{50, 100, green}, {150, 170, green}, {150, 100, blue}, {250, 100, blue}}},
        {"across its edge", {{150, 80, 150, 60}}, {{160, 100, green}, {250, 100, red}, {350, 100, blue}}},
        {"into the bar", {{60, 0, 60, 60}}, {{90, 10, black}, {90, 50, green}, {150, 100, blue}}},
    };
    // The two regions under the cover span 20 to 120 by 40 to 140 and 120 to 180 by 150 to 190.
    // The probe at (150, 100) is in neither, yet inside the box around both, so it turns green if
    // the regions are merged into one.
    for (const auto& c : cases) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_paint(cr);
        DamageTracker tracker;
        tracker.collect(stage, w, h);  // the drawn areas the region redraw culls by
        if (c.regions.empty()) renderStage(cr, stage, w, h);
        else renderStageRegions(cr, stage, w, h, c.regions);
        // Only the drawing context goes here; the surface has its own reference and stays readable
        // for the probes.
        cairo_destroy(cr);
        for (const auto& p : c.probes)
            EXPECT_EQ(pixel(s, p.x, p.y), p.colour) << c.what << " at " << p.x << "," << p.y;
        cairo_surface_destroy(s);
    }
}

}  // namespace
}  // namespace rt
