// Bad content for the scene and classroom pages: a page without its row, a page that lacks the
// controls and sounds its row names, the two-step clip on a page without its field. Each gives a
// clear trace and nothing crashes.
#include <gtest/gtest.h>

#include "app/behaviours.h"
#include "pages/presentation/classroom/animation_buttons.h"
#include "tests/pages/presentation_support.h"
#include "tests/runtime/temp_content.h"

namespace {

using namespace presentation_tests;

// A page with only a title button and, where given, the library clip mc_13 placed as `mc`.
std::string page(bool withStepClip) {
    std::string layers = R"({"name": "title_btn", "symbol": "tb", "keys": [{"frame": 1, "x": 100, "y": 100}]})";
    std::string library = R"("dot": {"kind": "shape", "items": [{"circle": [0, 0, 50], "fill": "#ff0000"}]},
                             "tb": {"kind": "clip", "timeline": {"frames": 2, "layers": [{"symbol": "dot"}]}})";
    if (withStepClip) {
        layers += R"(, {"name": "mc", "symbol": "mc_13"})";
        library += R"(, "mc_13": {"kind": "clip", "behaviour": "mc_13", "timeline": {"frames": 50, "actions": {"1": ["stop"]}, "layers": []}})";
    }
    return R"({"format": "courseware-screen/1", "behaviour": "PresentationPage", "timeline": {"frames": 1, "layers": [)" + layers +
           R"(]}, "library": {)" + library + "}}";
}

TEST(PresentationFaults, APageWithoutItsRowStaysInertAndSaysSo) {
    app::registerAllBehaviours();
    testing_support::TempContent c;
    c.write("menu/lession30/mofa.json", page(false));
    driver::Driver d{c.root(), 1};
    ASSERT_TRUE(d.startScreen("menu/lession30/mofa"));
    d.click("title_btn");
    d.wait(200);
    EXPECT_TRUE(traced(d, "menu/lession30/mofa: no scene or classroom page row"));
    EXPECT_TRUE(d.silent());
}

TEST(PresentationFaults, MissingControlsAndSoundsAreNamedAndTheRestWorks) {
    app::registerAllBehaviours();
    testing_support::TempContent c;
    c.write("menu/lession7/ketang1.json", page(false));
    driver::Driver d{c.root(), 1};
    ASSERT_TRUE(d.startScreen("menu/lession7/ketang1"));
    EXPECT_TRUE(traced(d, "no control a1"));
    EXPECT_TRUE(traced(d, "no narration sound s_r1"));
    EXPECT_TRUE(traced(d, "no sound title_sond to play"));
    auto* f = formOf<presentation::AnimationButtons>(d);
    ASSERT_TRUE(f);
    f->aFun(1);  // a click that reaches a page without its clip
    f->restartF();
    d.click("title_btn");
    EXPECT_EQ(frameOf(d, "title_btn"), 2) << "the title button still answers";
    EXPECT_TRUE(traced(d, "no control b1"));
}

TEST(PresentationFaults, TheTwoStepClipOnAPageWithoutItsFieldSaysSo) {
    app::registerAllBehaviours();
    testing_support::TempContent c;
    c.write("menu/lession7/ketang1.json", page(true));
    driver::Driver d{c.root(), 1};
    ASSERT_TRUE(d.startScreen("menu/lession7/ketang1"));
    auto mc = clipOf(d, "mc");
    ASSERT_TRUE(mc);
    mc->play();
    ticks(d, 40);
    EXPECT_EQ(mc->currentFrame(), presentation::kStepHalfway) << "the clip's own action stops it half-way";
    EXPECT_TRUE(traced(d, "the page holding mc_13 has no field flag"));
}

}  // namespace
