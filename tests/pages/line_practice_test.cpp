// The two practice pages with steps of their own: the colouring add-on of lesson 10 and the
// two-sided matching of lesson 4.
#include <gtest/gtest.h>

#include "tests/pages/line_support.h"

namespace {

using namespace line_tests;

int frameOf(driver::Driver& d, const std::string& clip) {
    auto c = std::dynamic_pointer_cast<rt::Clip>(d.node(clip));
    return c ? c->currentFrame() : -1;
}

// Lesson 10 lian1: swatch and object clicks against the frames they leave.
TEST(LineColouring, SwatchAndObjectClicks) {
    struct Case {
        const char* clicks;
        int wu1, wu2;       // the objects' frames
        int chosenSwatch;   // the swatch on frame 2 (0: none)
    };
    const std::vector<Case> cases = {
        {"wu1", 1, 1, 0},
        {"se2 wu1", 3, 1, 2},
        {"se2 wu1 wu2", 3, 3, 2},
        {"se2 se2 wu2", 1, 3, 2},
        {"se2 wu1 se4 wu1", 5, 1, 4},
        {"se2 mc1 wu1", 1, 1, 0},
        {"se2 nc3 wu1", 1, 1, 0},
        {"se3 wu1 mc1 wu2", 4, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        OpenPage o(10, "lian1");
        ASSERT_TRUE(o.ok && o.p->colouring());
        clickAll(o.d, c.clicks);
        EXPECT_EQ(frameOf(o.d, "wu1"), c.wu1);
        EXPECT_EQ(frameOf(o.d, "wu2"), c.wu2);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(frameOf(o.d, "se" + std::to_string(k)), k == c.chosenSwatch ? 2 : 1) << k;
    }
}

TEST(LineColouring, ALeftChoiceSurvivesColouring) {
    OpenPage o(10, "lian1");
    ASSERT_TRUE(o.ok);
    clickAll(o.d, "mc2 se1 wu1 nc2");
    EXPECT_EQ(o.engine().recordsText(), "[] [2,2] [] []");
    EXPECT_EQ(frameOf(o.d, "wu1"), 2);
    EXPECT_EQ(frameOf(o.d, "se1"), 1) << "the item click dropped the colour choice";
}

// Both parts must be right; each is judged whatever the other gives.
TEST(LineColouring, JudgesLinksAndColours) {
    OpenPage o(10, "lian1");
    ASSERT_TRUE(o.ok);
    const auto& row = *o.p->row();
    auto colourAll = [&](int skip, int wrongFrame) {
        for (int k = 1; k <= 4; ++k) {
            if (k == skip) continue;
            int frame = row.seBox[size_t(k - 1)];
            if (k == wrongFrame) frame = frame == 2 ? 3 : 2;
            clickAll(o.d, "se" + std::to_string(frame - 1) + " wu" + std::to_string(k));
        }
    };
    auto linkAll = [&](int skip) {
        for (auto [k, j] : row.key)
            if (k != skip) clickAll(o.d, "mc" + std::to_string(k) + " nc" + std::to_string(j));
    };
    linkAll(0);
    colourAll(3, 0);
    EXPECT_EQ(judge(o.d), "cuo") << "one object uncoloured";
    EXPECT_TRUE(o.engine().flag);
    EXPECT_FALSE(o.p->colouring()->seFlag);
    waitOverlayGone(o.d);
    colourAll(0, 2);
    EXPECT_EQ(judge(o.d), "cuo") << "one object in a wrong colour";
    waitOverlayGone(o.d);
    colourAll(0, 0);
    EXPECT_EQ(judge(o.d), "dui");
    waitOverlayGone(o.d);
    clickAll(o.d, "mc4 mc1");  // left item 4 loses its link
    EXPECT_EQ(judge(o.d), "cuo") << "one left item without a link";
    EXPECT_TRUE(o.p->colouring()->seFlag) << "the colours were judged too";
}

// Lesson 4 lian1: click scripts against the links in the order made, the open line and the flags.
TEST(LineTwoSided, ClickScripts) {
    struct Case {
        const char* clicks;
        const char* links;  // Allline as "start-end ..."
        const char* open;   // the open line's start item, "" none
        const char* flags;  // the pair flags that are set
        int strokes;        // layers that show a line
    };
    const std::vector<Case> cases = {
        {"mc1", "", "mc1", "", 0},
        {"mc1 nc1", "mc1-nc1", "", "1", 1},
        {"nc1 mc1", "nc1-mc1", "", "1", 1},
        {"mc1 nc2", "mc1-nc2", "", "", 1},
        {"mc1 mc2 nc2", "mc2-nc2", "", "2", 1},
        {"mc1 nc1 mc1", "", "mc1", "", 0},
        {"mc1 nc1 nc1", "", "nc1", "", 0},
        {"nc1 mc1 mc1", "", "mc1", "", 0},
        {"mc3 nc3 mc2 nc3", "mc2-nc3", "", "", 1},
        {"nc3 mc3 nc2 mc3", "nc2-mc3", "", "", 1},
        {"mc1 nc1 mc2 nc2 nc3 mc3", "mc1-nc1 mc2-nc2 nc3-mc3", "", "1 2 3", 3},
        {"mc1 mc1", "", "mc1", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        OpenPage o(4, "lian1");
        ASSERT_TRUE(o.ok && o.p->twoSided());
        clickAll(o.d, c.clicks);
        auto& e = *o.p->twoSided();
        std::string links, flags;
        for (const auto& l : e.Allline) links += (links.empty() ? "" : " ") + l.start->name() + "-" + l.end->name();
        for (int k = 1; k <= 5; ++k)
            if (e.isdui[size_t(k)]) flags += (flags.empty() ? "" : " ") + std::to_string(k);
        std::string open = e.ncisSleep ? "mc" + std::to_string(e.mcNum) : e.mcisSleep ? "nc" + std::to_string(e.ncNum) : "";
        int strokes = 0;
        for (int k = 1; k <= 5; ++k) strokes += showsLine(e.spm(k)) + showsLine(e.spn(k));
        EXPECT_EQ(links, c.links);
        EXPECT_EQ(open, c.open);
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(strokes, c.strokes);
        // Only the open line's start item glows; after a finish nothing does.
        EXPECT_EQ(glowing(o.d, 6, 6), c.open);
    }
}

TEST(LineTwoSided, JudgesThePairFlags) {
    OpenPage o(4, "lian1");
    ASSERT_TRUE(o.ok);
    clickAll(o.d, "mc1 nc1 nc2 mc2 mc3 nc3 nc4 mc4");
    EXPECT_EQ(judge(o.d), "cuo") << "four pairs";
    waitOverlayGone(o.d);
    clickAll(o.d, "mc5");
    EXPECT_EQ(judge(o.d), "cuo") << "the fifth open";
    waitOverlayGone(o.d);
    clickAll(o.d, "nc5");
    EXPECT_EQ(judge(o.d), "dui");
    waitOverlayGone(o.d);
    clickAll(o.d, "nc2");  // takes the 2-2 link off and opens a line there
    EXPECT_EQ(judge(o.d), "cuo");
}

}  // namespace
