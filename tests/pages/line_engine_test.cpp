// The line-matching engine under every link rule, on generated pages of each rule: click scripts
// against the records, the layers that show a line, the glowing item and the chosen ids; the
// pointer routing of the line layers; the instant check's sounds and overlays; the reveal
// pictures.
#include <gtest/gtest.h>

#include "tests/pages/line_support.h"

namespace {

using namespace line_tests;

struct Case {
    const char* name;
    const char* clicks;
    const char* records;
    const char* lines;  // layers that show a line
    const char* glow;   // items that glow
    int mcID, ncID;
};

void runCases(int lesson, const char* page, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.clicks);
        OpenPage o(lesson, page);
        ASSERT_TRUE(o.ok && o.p && o.p->engine());
        clickAll(o.d, c.clicks);
        auto& e = o.engine();
        EXPECT_EQ(e.recordsText(), c.records);
        EXPECT_EQ(linesShown(e), c.lines);
        EXPECT_EQ(o.glow(), c.glow);
        EXPECT_EQ(e.mcID, c.mcID);
        EXPECT_EQ(e.ncID, c.ncID);
    }
}

// Lesson 19 tiandi1: two left items, three right items (nc3 has no partner), one link per item.
TEST(LineEngine, OneLinkPerItem) {
    runCases(19, "tiandi1", {
        {"nothing clicked", "", "[] []", "", "", 0, 0},
        {"the same item twice stays chosen", "mc1 mc1", "[] []", "", "mc1", 1, 0},
        {"a link: the second item keeps its glow", "mc1 nc2", "[1,2] []", "1", "nc2", 0, 0},
        {"right item first gives the same link", "nc2 mc1", "[1,2] []", "1", "mc1", 0, 0},
        {"clicking the second item again takes the link off", "mc1 nc1 nc1", "[] []", "", "nc1", 0, 1},
        {"a linked left item loses its line at once", "mc1 nc1 mc1", "[] []", "", "mc1", 1, 0},
        {"its old partner next draws it again", "mc1 nc1 mc1 nc1", "[1,1] []", "1", "nc1", 0, 0},
        {"choosing another left item leaves the link off", "mc1 nc1 mc1 mc2", "[] []", "", "mc2", 2, 0},
        {"two right items in a row: neither keeps a link", "mc1 nc1 mc2 nc2 nc1 nc2", "[] []", "", "nc2", 0, 2},
        {"a new left item steals a linked right item", "mc1 nc1 mc2 nc1", "[] [2,1]", "2", "nc1", 0, 0},
        {"so does the right item chosen first", "mc1 nc1 nc1 mc2", "[] [2,1]", "2", "mc2", 0, 0},
        {"the item without a partner links like any other", "mc2 nc3", "[] [2,3]", "2", "nc3", 0, 0},
        {"restart clears links, glow and a pending choice", "mc1 nc1 mc2 restart", "[] []", "", "", 0, 0},
        {"after a restart a click starts a new choice", "mc2 restart nc1", "[] []", "", "nc1", 0, 1},
    });
}

// Lesson 10 tiandi3: choosing takes nothing off; a new link of a left item replaces its old one.
TEST(LineEngine, NoSweep) {
    runCases(10, "tiandi3", {
        {"a left item linked again keeps only its newest line", "mc2 nc3 mc2 nc2", "[] [2,2] [] [] []", "2", "nc2", 0, 0},
        {"two left items may end at one right item", "mc1 nc1 mc2 nc1", "[1,1] [2,1] [] [] []", "1 2", "nc1", 0, 0},
        {"clicking a linked item only moves the glow", "mc1 nc1 mc1", "[1,1] [] [] [] []", "1", "mc1", 1, 0},
        {"restart takes every line off", "mc1 nc1 mc2 nc1 restart", "[] [] [] [] []", "", "", 0, 0},
    });
}

// Lesson 11 tiandi2: choosing a left item takes its link off; right items take many lines.
TEST(LineEngine, ManyToOne) {
    runCases(11, "tiandi2", {
        {"four left items to one right item", "mc1 nc2 mc2 nc2 mc3 nc2 mc4 nc2",
         "[1,2] [2,2] [3,2] [4,2] [] [] [] [] [] []", "1 2 3 4", "nc2", 0, 0},
        {"clicking a linked right item takes nothing off", "mc1 nc2 mc2 nc2 nc2",
         "[1,2] [2,2] [] [] [] [] [] [] [] []", "1 2", "nc2", 0, 2},
        {"clicking a linked left item clears its line", "mc1 nc2 mc1", "[] [] [] [] [] [] [] [] [] []", "", "mc1", 1, 0},
        {"of two left items chosen only the second is linked", "mc3 nc4 mc3 mc4 nc1",
         "[] [] [] [4,1] [] [] [] [] [] []", "4", "nc1", 0, 0},
    });
}

// Lesson 11 tiandi4: records stay in place, a free left item reads [k, 0].
TEST(LineEngine, SortOrFree) {
    const char* free11 = "[1,0] [2,0] [3,0] [4,0] [5,0] [6,0] [7,0] [8,0] [9,0] [10,0] [11,0]";
    runCases(11, "tiandi4", {
        {"at entry every record is free", "", free11, "", "", 0, 0},
        {"a link writes the right end", "mc3 nc2", "[1,0] [2,0] [3,2] [4,0] [5,0] [6,0] [7,0] [8,0] [9,0] [10,0] [11,0]", "3",
         "nc2", 0, 0},
        {"choosing a linked item and then another frees it", "mc3 nc2 mc3 mc4", free11, "", "mc4", 4, 0},
        {"restart keeps the glow and the choice", "mc1 nc1 mc5 restart", free11, "", "mc5", 5, 0},
        {"so the next right click links the chosen item", "mc5 restart nc1",
         "[1,0] [2,0] [3,0] [4,0] [5,1] [6,0] [7,0] [8,0] [9,0] [10,0] [11,0]", "5", "nc1", 0, 0},
    });
}

// Lesson 6 tiandi3: only a pair the key names is drawn; no right sweep; the glow survives restart.
TEST(LineEngine, InstantCheck) {
    runCases(6, "tiandi3", {
        {"a right pair is drawn", "mc1 nc1", "[1,1] [] [] [] [] []", "1", "nc1", 0, 0},
        {"a wrong pair draws nothing and leaves nothing chosen", "mc1 nc2", "[] [] [] [] [] []", "", "nc2", 0, 0},
        {"a wrong pair after a linked left item leaves it free", "mc1 nc1 mc1 nc2", "[] [] [] [] [] []", "", "nc2", 0, 0},
        {"a linked right item takes nothing off", "mc1 nc1 mc4 nc1 nc1", "[1,1] [] [] [4,1] [] []", "1 4", "nc1", 0, 1},
        {"restart keeps the choice and the glow", "mc2 restart", "[] [] [] [] [] []", "", "mc2", 2, 0},
        {"so the next right click tests that pair", "mc1 nc1 mc2 restart nc2", "[] [2,2] [] [] [] []", "2", "nc2", 0, 0},
    });
}

// Lesson 23 tiandi2: an equal pair shows dai<k>; unequal pairs keep both choices.
TEST(LineEngine, Reveal) {
    struct RevealCase {
        const char* clicks;
        const char* records;
        const char* shown;  // dai<k> that show
        int mcID, ncID;
    };
    const std::vector<RevealCase> cases = {
        {"mc2 nc2", "[] [2,2] []", "2", 0, 0},
        {"mc1 nc2", "[] [] []", "", 1, 2},
        {"mc1 nc2 nc1", "[1,1] [] []", "1", 0, 0},
        {"mc1 nc2 mc2", "[] [2,2] []", "2", 0, 0},
        {"mc2 nc2 nc2", "[] [] []", "", 0, 2},
        {"mc2 nc2 mc2", "[] [] []", "", 2, 0},
        {"mc2 nc2 mc1 nc2", "[] [] []", "", 1, 2},
        {"mc1 nc1 mc2 nc2 mc3 nc3", "[1,1] [2,2] [3,3]", "1 2 3", 0, 0},
        {"mc1 nc1 mc2 restart", "[] [] []", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicks);
        OpenPage o(23, "tiandi2");
        ASSERT_TRUE(o.ok);
        clickAll(o.d, c.clicks);
        auto& e = o.engine();
        std::string shown;
        for (int k = 1; k <= 3; ++k)
            if (o.d.node("dai" + std::to_string(k))->visible()) shown += (shown.empty() ? "" : " ") + std::to_string(k);
        EXPECT_EQ(e.recordsText(), c.records);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(linesShown(e), "");
        EXPECT_EQ(e.mcID, c.mcID);
        EXPECT_EQ(e.ncID, c.ncID);
        // Only the item clicked last glows, even with both sides chosen.
        std::string last = std::string(c.clicks).substr(std::string(c.clicks).rfind(' ') + 1);
        EXPECT_EQ(o.glow(), last == "restart" ? "" : last);
    }
}

TEST(LineEngine, ALineRunsFromTheLeftItemToTheRightItem) {
    OpenPage o(4, "tiandi2");
    ASSERT_TRUE(o.ok);
    clickAll(o.d, "nc3 mc2");
    auto l = o.engine().line(2);
    ASSERT_TRUE(l);
    ASSERT_EQ(l->strokes().size(), 1u);
    const auto& st = l->strokes()[0];
    EXPECT_EQ(st.width, 3);
    EXPECT_EQ(st.color.r, 1);
    EXPECT_EQ(st.color.g, 0);
    ASSERT_EQ(st.points.size(), 2u);
    auto from = o.d.node("mc2"), to = o.d.node("nc3");
    EXPECT_EQ(st.points[0].x, from->x());
    EXPECT_EQ(st.points[0].y, from->y());
    EXPECT_EQ(st.points[1].x, to->x());
    EXPECT_EQ(st.points[1].y, to->y());
    // The layers lie above every item, in index order, under nothing of the page but the frame's
    // own later controls.
    auto root = o.d.currentScreen()->root();
    int line1 = root->indexOf(o.engine().line(1).get());
    for (int k = 1; k <= 4; ++k) {
        EXPECT_LT(root->indexOf(o.d.node("mc" + std::to_string(k)).get()), line1);
        EXPECT_LT(root->indexOf(o.d.node("nc" + std::to_string(k)).get()), line1);
        EXPECT_EQ(root->indexOf(o.engine().line(k).get()), line1 + k - 1);
    }
}

TEST(LineEngine, TheGlowHasTheRowsBlur) {
    struct GlowCase {
        int lesson;
        const char* page;
        double blur;
    };
    for (const GlowCase& c : std::vector<GlowCase>{{4, "tiandi2", 20}, {11, "tiandi4", 10}, {6, "tiandi3", 10}, {10, "lian1", 10}}) {
        SCOPED_TRACE(std::to_string(c.lesson) + " " + c.page);
        OpenPage o(c.lesson, c.page);
        ASSERT_TRUE(o.ok);
        clickAll(o.d, "mc1");
        const auto& g = o.d.node("mc1")->glow();
        ASSERT_TRUE(g);
        EXPECT_EQ(g->blurX, c.blur);
        EXPECT_EQ(g->blurY, c.blur);
        EXPECT_EQ(g->strength, 2);
        EXPECT_EQ(g->quality, 1);
        EXPECT_EQ(g->alpha, 1);
        EXPECT_EQ(g->color.r, 1);
        EXPECT_EQ(g->color.g + g->color.b, 0);
    }
}

// A click on a drawn line over an item goes to the line layer and reaches nothing beneath; a click
// on the item where no line lies reaches it. On the many-to-one page the lines end inside the
// middle items' cards.
TEST(LineEngine, ALineOverAnItemTakesTheClick) {
    OpenPage o(11, "tiandi2");
    ASSERT_TRUE(o.ok);
    clickAll(o.d, "mc1 nc2");
    auto from = o.d.node("mc1"), to = o.d.node("nc2");
    // A point on the line, 40 px from its end: inside nc2's card.
    double dx = from->x() - to->x(), dy = from->y() - to->y(), len = std::hypot(dx, dy);
    double px = to->x() + dx / len * 40, py = to->y() + dy / len * 40;
    ASSERT_TRUE(to->hitShape({px, py})) << "the point lies over the item";
    clickAll(o.d, "mc3");  // choose a left item; a click that reached nc2 would link it
    o.d.clickAt(px, py);
    o.d.tickOnce();
    EXPECT_EQ(o.engine().mcID, 3) << "the click on the line reached the item beneath";
    EXPECT_EQ(o.engine().recordsText(), "[1,2] [] [] [] [] [] [] [] [] []");
    // Where no line lies, the layers above let the click through to the item.
    o.d.clickAt(to->x(), to->y() - 40);
    o.d.tickOnce();
    EXPECT_EQ(o.engine().recordsText(), "[1,2] [] [3,2] [] [] [] [] [] [] []");
}

// The instant check plays Rsond on a right link and Wsond on a wrong pair; it judges itself
// once every record is full, never earlier, and with no answer lock.
TEST(LineEngine, InstantCheckSoundsAndSelfJudges) {
    OpenPage o(6, "tiandi3");
    ASSERT_TRUE(o.ok);
    auto& key = o.p->row()->key;
    clickAll(o.d, "mc1 nc" + std::to_string(3 - key[0].second));
    EXPECT_TRUE(o.d.playing("Wsond"));
    clickAll(o.d, "mc1 nc" + std::to_string(key[0].second));
    EXPECT_TRUE(o.d.playing("Rsond"));
    EXPECT_EQ(o.d.overlay(), "none");
    for (size_t i = 1; i + 1 < key.size(); ++i)
        clickAll(o.d, "mc" + std::to_string(key[i].first) + " nc" + std::to_string(key[i].second));
    o.d.tickOnce();
    EXPECT_EQ(o.d.overlay(), "none") << "five of six links";
    clickAll(o.d, "da");
    o.d.tickOnce();
    EXPECT_EQ(o.d.overlay(), "none") << "da has no handler";
    const auto& last = key.back();
    clickAll(o.d, "mc" + std::to_string(last.first) + " nc" + std::to_string(last.second));
    o.d.tickOnce();
    EXPECT_EQ(o.d.overlay(), "dui");
    EXPECT_EQ(o.p->feedback()->active(), 1);
    // Taking a link off and making it again while the first movie plays starts a second one.
    clickAll(o.d, "mc" + std::to_string(last.first) + " nc" + std::to_string(last.second));
    o.d.tickOnce();
    EXPECT_EQ(o.p->feedback()->active(), 2);
    waitOverlayGone(o.d);
    EXPECT_EQ(o.p->feedback()->active(), 0) << "each movie goes at its own last frame";
}

// The answer judge: links compared with the key in order; links survive either verdict.
TEST(LineEngine, JudgeAndLock) {
    struct JudgeCase {
        const char* clicks;
        const char* verdict;
    };
    for (const JudgeCase& c : std::vector<JudgeCase>{
             {"", "cuo"},
             {"mc1 nc1 mc2 nc2", "dui"},
             {"mc1 nc1 mc2 nc3", "cuo"},
             {"mc1 nc1 mc2 nc2 mc2", "cuo"},
             {"mc2 nc3 mc1 nc1 nc2 mc2", "dui"},
         }) {
        SCOPED_TRACE(c.clicks);
        OpenPage o(19, "tiandi1");
        ASSERT_TRUE(o.ok);
        clickAll(o.d, c.clicks);
        std::string before = o.engine().recordsText();
        EXPECT_EQ(judge(o.d), c.verdict);
        EXPECT_EQ(o.engine().recordsText(), before) << "the judge changes no link";
        EXPECT_TRUE(o.p->frame()->answerLocked());
        EXPECT_EQ(o.engine().flag, std::string(c.verdict) == "dui");
        // A click on da while the movie plays does nothing; a restart clears the links but the
        // movie plays on and da stays locked.
        EXPECT_EQ(o.p->feedback()->active(), 1);
        clickAll(o.d, "da restart");
        EXPECT_EQ(o.p->feedback()->active(), 1);
        EXPECT_EQ(o.engine().recordsText(), "[] []");
        EXPECT_TRUE(o.p->frame()->answerLocked());
        waitOverlayGone(o.d);
        EXPECT_FALSE(o.p->frame()->answerLocked());
    }
}

}  // namespace

namespace {

const std::string fixtures = std::string(FIXTURES_DIR) + "/linematch";

// Bad content: a page without its row stays inert, a page missing some items names them, and the
// items it has still link; nothing crashes.
TEST(LineEngineContent, MissingRowOrItemsAreNamed) {
    app::registerAllBehaviours();
    {
        driver::Driver d{fixtures, 1};
        ASSERT_TRUE(d.startScreen("menu/lession90/tiandi1"));
        d.tickOnce();
        EXPECT_TRUE(traced(d, "no line-matching row"));
        EXPECT_TRUE(d.click("mc1"));
        EXPECT_TRUE(d.click("nc1"));
        d.tickOnce();
    }
    driver::Driver d{fixtures, 1};
    ASSERT_TRUE(d.startScreen("menu/lession4/tiandi2"));
    d.tickOnce();
    EXPECT_TRUE(traced(d, "no control mc3"));
    EXPECT_TRUE(traced(d, "no control nc4"));
    auto* p = pageOf<linematch::LinePage>(d);
    ASSERT_TRUE(p && p->engine());
    clickAll(d, "mc1 nc1 mc4 nc3");
    EXPECT_EQ(p->engine()->recordsText(), "[1,1] [] [] [4,3]");
    clickAll(d, "da");
    d.wait(500);
    EXPECT_EQ(p->engine()->flag, false);
}

}  // namespace
