// The classroom pages whose buttons drive clips, sounds and pictures, worked through the shell on
// the generated content: event sequences per page and the clips, channels and pictures they leave.
#include <gtest/gtest.h>

#include "pages/presentation/classroom/animation_buttons.h"
#include "tests/pages/presentation_support.h"

namespace {

using namespace presentation_tests;

// A step of a sequence: a control's name to click, or "+N" for N frames.
void run(driver::Driver& d, const std::vector<std::string>& steps) {
    // "+3" runs three frames; other steps are clicks with no explicit frame between them, so
    // {"btn0", "btn1"} clicks twice in a row. A refused click ends the sequence at that step.
    for (const auto& s : steps) {
        if (s[0] == '+') ticks(d, std::stoi(s.substr(1)));
        else ASSERT_TRUE(d.click(s)) << s;
    }
}
// Labels failure messages: {"a1", "+2"} reads "a1, +2", and an empty sequence reads "entry", the
// page as it was opened.
std::string describe(const std::vector<std::string>& steps) {
    std::string out;
    for (const auto& s : steps) out += (out.empty() ? "" : ", ") + s;
    return out.empty() ? "entry" : out;
}

struct ClipState {
    std::string name;
    int frame;
    bool playing;
};
struct ClipCase {
    int lesson;
    std::vector<std::string> steps;
    std::vector<ClipState> expect;
    // An empty string is a real expectation, a silent channel, which is why "not checked" needs a
    // marker of its own.
    std::string channel = "*";  // what the page channel plays after the steps ("*": not checked)
};

// Each case opens its page in a fresh driver, so no clip or sound carries over from another case.
// Only the clips listed in the case are checked.
void checkClips(const ClipCase& c) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, c.lesson, "ketang1"));
    run(d, c.steps);
    for (const auto& e : c.expect) {
        EXPECT_EQ(frameOf(d, e.name), e.frame) << "lesson " << c.lesson << " after " << describe(c.steps) << ": " << e.name;
        EXPECT_EQ(playingClip(d, e.name), e.playing) << "lesson " << c.lesson << " after " << describe(c.steps) << ": " << e.name;
    }
    if (c.channel != "*") {
        EXPECT_EQ(pageChannel(d), c.channel) << "lesson " << c.lesson << " after " << describe(c.steps);
    }
    // The front() call is evaluated only when the expectation fails, that is when the list has at
    // least one entry.
    EXPECT_TRUE(faults(d).empty()) << faults(d).front();
}

// The parameterised cases run under the name Sequences/AnimationPages; the plain tests further
// down share the suite name but do not use this fixture.
class AnimationPages : public ::testing::TestWithParam<ClipCase> {};
TEST_P(AnimationPages, ClicksAndRestartLeaveTheClips) { checkClips(GetParam()); }
// Frame numbers follow from the start frame plus one per tick. In lesson 7 a1 starts b1 on frame
// 2, so "+2" gives 4; a second a1 leaves it at 4 because the button is spent. In lesson 20 the
// second a1 comes at frame 5 and puts b1 back to 2, so there each click starts over.
INSTANTIATE_TEST_SUITE_P(
    Sequences, AnimationPages,
    ::testing::Values(
        // one clip at a time, each click from frame 1
        ClipCase{1, {"btn0", "+3", "btn1"}, {{"bang0", 1, false}, {"bang1", 1, true}}},
        ClipCase{1, {"btn0", "+3", "btn0"}, {{"bang0", 1, true}, {"bang1", 1, false}}},
        ClipCase{1, {"btn0", "+3", "restart"}, {{"bang0", 1, false}, {"bang1", 1, false}}},
        // once per button until restart
        ClipCase{7, {"a1", "+2"}, {{"b1", 4, true}, {"b2", 1, false}}},
        ClipCase{7, {"a1", "+2", "a1"}, {{"b1", 4, true}}},
        ClipCase{7, {"a1", "+2", "restart"}, {{"b1", 1, false}}},
        ClipCase{7, {"a1", "+2", "restart", "a1", "+1"}, {{"b1", 3, true}}},
        ClipCase{7, {"restart", "restart", "a2", "+2", "a2"}, {{"b2", 4, true}}},
        // the two pictures of a toggle
        ClipCase{10, {"btn0"}, {{"mc0", 2, false}, {"mc1", 1, false}}},
        ClipCase{10, {"btn0", "btn0"}, {{"mc0", 1, false}}},
        ClipCase{10, {"btn0", "btn1", "restart"}, {{"mc0", 1, false}, {"mc1", 1, false}}},
        // every click from frame 2; clips run together
        ClipCase{20, {"a1", "+3", "a1"}, {{"b1", 2, true}}},
        ClipCase{20, {"a1", "+3", "restart"}, {{"b1", 1, false}}},
        ClipCase{21, {"btn0", "btn1", "btn2", "+1"}, {{"mc0", 3, true}, {"mc1", 3, true}, {"mc2", 3, true}}},
        ClipCase{21, {"btn0", "btn1", "btn2", "+1", "restart"}, {{"mc0", 1, false}, {"mc1", 1, false}, {"mc2", 1, false}}},
        ClipCase{16, {"a1", "+1", "a2"}, {{"b1", 3, true}, {"b2", 2, true}}},
        // the clips that are their own buttons play on from frame 1 at restart, resting there
        ClipCase{8, {"a3", "+4"}, {{"a3", 6, true}, {"a1", 1, false}}},
        ClipCase{8, {"a3", "+4", "restart", "+2"}, {{"a3", 1, false}}}));

// Uses the same check as the animation pages, but its cases also name the sound left on the page
// channel. A case with no clips tests the sound alone.
class SoundPages : public ::testing::TestWithParam<ClipCase> {};
TEST_P(SoundPages, ButtonsPlayTheirSoundAndDriveTheirClips) { checkClips(GetParam()); }
// Restart silences the channel, but its effect on clips differs by page: in lesson 3 btn0 runs on
// to frame 2 + 5 = 7, while in lesson 18 both clips return to frame 1. Lesson 18 also lets clips
// overlap, with mc0 at 2 + 2 = 4 when mc1 starts at 2, whereas in lesson 24 btn2 sends mc0 back to
// frame 1.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SoundPages,
    ::testing::Values(
        ClipCase{4, {}, {}, "title_sond"},
        ClipCase{4, {"btn0", "btn1"}, {}, "sond2"},
        ClipCase{12, {"btn4"}, {}, "sond5"},
        ClipCase{4, {"btn0", "restart"}, {}, ""},
        ClipCase{3, {"btnT1"}, {{"btn1", 2, true}, {"btn0", 1, false}}, "sond2"},
        ClipCase{3, {"btnT0", "+5", "restart"}, {{"btn0", 7, true}}, ""},
        ClipCase{17, {"btn3"}, {{"mc", 4, false}}, "sond3"},
        ClipCase{17, {"btn3", "restart"}, {{"mc", 1, false}}, ""},
        ClipCase{18, {"btnT0", "+2", "btnT1"}, {{"mc0", 4, true}, {"mc1", 2, true}}, "sond2"},
        ClipCase{18, {"btnT0", "btnT1", "+1", "restart"}, {{"mc0", 1, false}, {"mc1", 1, false}}, ""},
        ClipCase{24, {"btn0", "+3", "btn2"}, {{"mc0", 1, false}, {"mc2", 2, true}}, "sond3"},
        ClipCase{24, {"btn1", "+3", "restart"}, {{"mc1", 1, false}}, ""},
        ClipCase{2, {"btn0", "+2"}, {{"mc0", 4, true}}, "sond1"},
        ClipCase{2, {"btn0", "+2", "btn2", "restart"}, {{"mc0", 1, false}}, ""}));

TEST(AnimationPages, ASpentButtonTakesNoClickUntilRestartArmsItOnce) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 7, "ketang1"));
    auto* f = formOf<presentation::AnimationButtons>(d);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->armed(1) && f->armed(2));
    d.click("a1");
    EXPECT_FALSE(f->armed(1));
    EXPECT_TRUE(f->armed(2));
    // Arming is a state and not a count: after two restarts a2 still accepts a single click before
    // it is spent.
    d.click("restart");
    d.click("restart");
    EXPECT_TRUE(f->armed(1) && f->armed(2));
    d.click("a2");
    EXPECT_FALSE(f->armed(2)) << "two restarts arm a button for one click";
}

// The lesson 8 background tune: one loop from entry for the page's life, through restarts, the
// title button and the clips, and none once the page is unloaded.
TEST(AnimationPages, TheBackgroundLoopLivesAndDiesWithItsPage) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 8, "ketang1"));
    auto* f = formOf<presentation::AnimationButtons>(d);
    ASSERT_TRUE(f && f->backgroundChannel());
    EXPECT_EQ(channelsPlaying(d, "sond"), 1);
    EXPECT_TRUE(d.playing("title_sond")) << "the title sound and the tune start together";
    auto first = f->backgroundChannel();
    // Time left in the first play, measured right after opening. Waiting 200 ms longer lands
    // inside the next play, where exactly one channel must be sounding and it must be a new one.
    double loopMs = first->endsAt() - d.stage().now();
    d.wait(loopMs + 200);
    EXPECT_EQ(channelsPlaying(d, "sond"), 1);
    EXPECT_NE(f->backgroundChannel(), first) << "the tune starts again at its end";
    auto second = f->backgroundChannel();
    // The title button is clicked twice so that both of its states are passed through, with
    // restarts and a clip start around it; the channel object must survive them all.
    for (const char* c : {"restart", "title_btn", "title_btn", "a2", "restart"}) d.click(c);
    EXPECT_EQ(channelsPlaying(d, "sond"), 1) << "restart and the title button leave the one loop alone";
    EXPECT_EQ(f->backgroundChannel(), second);
    // The second play was already under way, so this wait passes its end too and shows that the
    // clicks did not stop the tune from repeating.
    d.wait(loopMs + 200);
    EXPECT_EQ(channelsPlaying(d, "sond"), 1);
    d.click("_back");
    d.wait(500);
    ASSERT_EQ(currentPath(d), "menu/lession8/caidan");
    EXPECT_EQ(channelsPlaying(d, "sond"), 0);
    // Two loop lengths give a restart still pending from the unloaded page time to show itself.
    d.wait(2 * loopMs);
    EXPECT_EQ(channelsPlaying(d, "sond"), 0) << "no loop comes back after the page is gone";
}

TEST(SoundPages, ButtonsAndTheTitleButtonCutEachOtherOff) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 12, "ketang1"));
    // Holding the clip across the whole test works because restart on this page resets things in
    // place and does not load a new screen.
    auto tb = clipOf(d, "title_btn");
    d.click("btn0");
    EXPECT_EQ(pageChannel(d), "sond1");
    EXPECT_FALSE(d.playing("title_sond")) << "a button cuts the title sound off";
    d.click("title_btn");
    EXPECT_EQ(pageChannel(d), "s_r1");
    EXPECT_EQ(tb->currentFrame(), 2);
    d.click("btn2");
    EXPECT_EQ(pageChannel(d), "sond3");
    EXPECT_FALSE(d.playing("s_r1"));
    EXPECT_EQ(tb->currentFrame(), 2) << "the sound step leaves the title button on its frame";
    // The button still stands on frame 2 although btn2 cut its narration, so this click counts as
    // switching off: it silences sond3 and returns the button to frame 1. The next click starts
    // the narration again.
    d.click("title_btn");
    EXPECT_EQ(pageChannel(d), "");
    EXPECT_EQ(tb->currentFrame(), 1);
    d.click("title_btn");
    EXPECT_EQ(pageChannel(d), "s_r1");
    d.click("restart");
    EXPECT_EQ(pageChannel(d), "") << "restart stops the narration too";
    EXPECT_EQ(tb->currentFrame(), 2);
    // Two clicks with no wait between them: a first sound left running would make the count 2.
    d.click("btn1");
    d.click("btn1");
    EXPECT_EQ(channelsPlaying(d, "sond2"), 1) << "a second click starts the sound again, with no overlap";
}

// Lesson 2: three steps of one picture.
struct Seen {
    std::vector<std::string> steps;
    // Expected visibility of the three clips after the steps; whether they play is left to the
    // clip cases for lesson 2.
    bool mc0, mc1, mc2;
};
class StepsOfOnePicture : public ::testing::TestWithParam<Seen> {};
TEST_P(StepsOfOnePicture, ShowsAndHidesTheClips) {
    const Seen& c = GetParam();
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 2, "ketang1"));
    run(d, c.steps);
    EXPECT_EQ(shown(d, "mc0"), c.mc0) << describe(c.steps);
    EXPECT_EQ(shown(d, "mc1"), c.mc1) << describe(c.steps);
    EXPECT_EQ(shown(d, "mc2"), c.mc2) << describe(c.steps);
}
// The steps depend on what came before. btn1 adds mc1 beside mc0; btn2 hides mc0 and shows mc2,
// but mc1 is visible then only if btn1 had shown it, hence {"btn0", "btn2"} ends with mc2 alone.
// btn0 and restart both return to mc0 alone.
INSTANTIATE_TEST_SUITE_P(Lesson2, StepsOfOnePicture,
                         ::testing::Values(Seen{{}, true, false, false}, Seen{{"btn1"}, true, true, false},
                                           Seen{{"btn1", "btn2"}, false, true, true}, Seen{{"btn0", "btn2"}, false, false, true},
                                           Seen{{"btn1", "btn2", "btn0"}, true, false, false},
                                           Seen{{"btn1", "btn2", "restart"}, true, false, false}));

TEST(StepsOfOnePicture, TheSecondStepLeavesTheFirstPictureOnItsFrame) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 2, "ketang1"));
    d.click("btn1");
    // Three frames would carry a running clip off frame 1, so the checks below show that mc0 is
    // visible but at rest.
    ticks(d, 3);
    EXPECT_EQ(frameOf(d, "mc0"), 1);
    EXPECT_FALSE(playingClip(d, "mc0"));
}

// Show and hide: which pictures are visible after a sequence.
struct Visible {
    int lesson;
    std::vector<std::string> steps;
    // A picture in neither list is not checked, so a case can name just the ones that matter to
    // it.
    std::vector<std::string> shownNames, hiddenNames;
};
class ShowHidePages : public ::testing::TestWithParam<Visible> {};
TEST_P(ShowHidePages, ButtonsShowAndHideThePictures) {
    const Visible& c = GetParam();
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, c.lesson, "ketang1"));
    run(d, c.steps);
    for (const auto& n : c.shownNames) EXPECT_TRUE(shown(d, n)) << "lesson " << c.lesson << " after " << describe(c.steps) << ": " << n;
    for (const auto& n : c.hiddenNames) EXPECT_FALSE(shown(d, n)) << "lesson " << c.lesson << " after " << describe(c.steps) << ": " << n;
    // No sequence here has a "+N" step, so the title sound begun at entry should still be playing;
    // another value would mean that a click touched the channel.
    EXPECT_EQ(pageChannel(d), "title_sond") << "the buttons and restart leave the page channel alone";
}
// Pages differ in how buttons combine. In lesson 22 pictures add up, so btn2 then btn0 shows both;
// in lesson 13 a2 replaces the pair b1 and c1 with b2 and c2; in lesson 6 mc2 and mc3 stay while
// a2 swaps mc4 for mc5. Repeated clicks, as in lessons 14 and 15, must leave the picture shown,
// which tells these buttons from toggles.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ShowHidePages,
    ::testing::Values(
        Visible{6, {}, {"mc2", "mc3"}, {"mc1", "mc4", "mc5"}},
        Visible{6, {"restart"}, {"mc2", "mc3"}, {"mc1", "mc4", "mc5"}},
        Visible{6, {"a1"}, {"mc2", "mc3", "mc4"}, {"mc1", "mc5"}},
        Visible{6, {"a1", "a2"}, {"mc2", "mc3", "mc5"}, {"mc1", "mc4"}},
        Visible{6, {"a2", "restart"}, {"mc2", "mc3"}, {"mc1", "mc4", "mc5"}},
        Visible{13, {}, {}, {"b1", "c1", "b2", "c2"}},
        Visible{13, {"a1"}, {"b1", "c1"}, {"b2", "c2"}},
        Visible{13, {"a1", "a2"}, {"b2", "c2"}, {"b1", "c1"}},
        Visible{13, {"a1", "restart"}, {}, {"b1", "c1", "b2", "c2"}},
        Visible{14, {"a1", "a1"}, {"b1"}, {"b2"}},
        Visible{14, {"a2", "a1"}, {"b1"}, {"b2"}},
        Visible{15, {"a3", "a9"}, {"b9"}, {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"}},
        Visible{15, {"a3", "a9", "a9"}, {"b9"}, {"b3"}},
        Visible{22, {"btn2", "btn0"}, {"mc2", "mc0"}, {"mc1"}},
        Visible{22, {"btn2", "btn0", "btn1", "restart"}, {}, {"mc0", "mc1", "mc2"}}));

}  // namespace
