// What the glows kept from frame to frame hold: within their budget, and nothing of nodes gone or
// of the screens before.
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/render/glow_cache.h"
#include "runtime/render/renderer.h"
#include "runtime/stage.h"
#include "tests/runtime/shapes_in_code.h"

namespace rt {
namespace {

using testing_support::filled;
using testing_support::rectPathOf;
using testing_support::solid;

// One image serves all frames of a test, so frames differ by what the renderer kept and not by a
// new target. Each frame still gets its own cairo context, so no clip or transform carries over.
struct Output {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
    ~Output() { cairo_surface_destroy(image); }
    void frame(Stage& stage) {
        cairo_t* cr = cairo_create(image);
        renderStage(cr, stage, 1920, 1080);
        cairo_destroy(cr);
    }
};

NodePtr glowingSquare(double x, double y, double side) {
    auto n = std::make_shared<ShapeNode>(filled(rectPathOf(0, 0, side, side), solid(Color{0.2, 0.5, 1, 1})));
    n->setPos(x, y);
    n->setGlow(Glow{{1, 0.8, 0.1, 1}, 1, 16, 16, 2, 2});
    return n;
}

TEST(KeptGlows, StayWithinTheirBudget) {
    Stage stage(FIXTURES_DIR "/showcase");
    // An empty sink keeps trace output out of the test log.
    stage.setTraceSink([](const std::string&) {});
    stage.setStageSize(1920, 1080, 24);
    // Forty glows of about 700 KB each.
    for (int i = 0; i < 40; ++i) stage.root().addChild(glowingSquare(40 + 230 * (i % 8), 40 + 200 * (i / 8), 300));
    Output out;
    for (int f = 0; f < 3; ++f) out.frame(stage);
    EXPECT_GT(keptGlowBytes(), 0u);
    // The limit is 8 MB. Forty glows of 700 KB need about 28 MB, so they can't all be kept.
    EXPECT_LE(keptGlowBytes(), std::size_t(8) << 20);
    stage.root().removeAllChildren();
    // The count is read after another frame, since drawing is what clears out the glows of removed
    // nodes.
    out.frame(stage);
    EXPECT_EQ(keptGlowBytes(), 0u) << "the glows of nodes gone go with them";
}

TEST(KeptGlows, ANewScreenLetsGoOfTheGlowsItDoesNotDraw) {
    Stage stage(FIXTURES_DIR "/showcase");
    stage.setTraceSink([](const std::string&) {});
    stage.setStageSize(1920, 1080, 24);
    ASSERT_NE(stage.startScreen("showcase"), nullptr);
    // Because the test still holds the node, its glow can't go by the node being destroyed; it
    // must go because the new screen doesn't draw it.
    auto square = glowingSquare(100, 100, 200);  // kept alive here, off the new screen
    stage.root().addChild(square);
    Output out;
    for (int f = 0; f < 3; ++f) out.frame(stage);
    ASSERT_GT(keptGlowBytes(), 0u);
    const std::size_t withSquare = keptGlowBytes();
    stage.root().removeChild(square);
    ASSERT_NE(stage.startScreen("showcase"), nullptr);
    out.frame(stage);
    EXPECT_LT(keptGlowBytes(), withSquare) << "only the new screen's own glowing clip is kept";
    // Dropping everything would pass the check above, so some glow must remain.
    EXPECT_GT(keptGlowBytes(), 0u);
}

}  // namespace
}  // namespace rt
