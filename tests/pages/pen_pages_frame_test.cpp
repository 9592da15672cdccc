// Every pen page of the tables, opened through the shell on the generated content: its content holds
// every control its behaviour wires (no diagnostic at set-up), the title sound plays on section
// entry pages only, and its page buttons, back button and practice restart follow the page chain.
#include <gtest/gtest.h>

#include "pages/tools/tables/pens_table.h"
#include "tests/pages/pens_support.h"

namespace {

using namespace pens_tests;

// One page under test, cut down to what the frame tests need. A number n in either list stands for
// the page button g<n>: a wired one must ask the shell for a page, an unwired one is placed but
// must do nothing.
struct PenPageRef {
    int lesson;
    std::string page;
    std::vector<int> wired, unwired;
};

// Runs while the tests are registered, before a fixture exists, so it reads only the tables and
// leaves the check for generated content to SetUp.
std::vector<PenPageRef> allPages() {
    std::vector<PenPageRef> out;
    for (const auto& r : tools::penPages()) out.push_back({r.lesson, r.page, r.wired, {}});
    for (const auto& r : tools::canvasPages()) out.push_back({r.lesson, r.page, r.wired, {}});
    // Of the rows copied here only the mark pages bring unwired buttons; an empty list simply
    // skips the matching loop in the chain test.
    for (const auto& r : tools::markPages()) out.push_back({r.lesson, r.page, r.wired, r.unwired});
    for (const auto& r : tools::colourPages()) out.push_back({r.lesson, r.page, r.wired, {}});
    out.push_back({tools::crayonPage().lesson, tools::crayonPage().page, {}, {}});
    out.push_back({tools::stampPage().lesson, tools::stampPage().page, {}, {}});
    return out;
}
// Gives names such as lesson24_tiandi2. GoogleTest wants them unique and made of letters, digits
// and underscores, so the same lesson and page must not come from two tables.
std::string nameOf(const ::testing::TestParamInfo<PenPageRef>& info) {
    return "lesson" + std::to_string(info.param.lesson) + "_" + info.param.page;
}

class PenPageFrame : public ::testing::TestWithParam<PenPageRef> {
protected:
    void SetUp() override {
        p = GetParam();
        if (!generated(p.lesson, p.page)) GTEST_SKIP() << pathOf(p.lesson, p.page) << " not generated";
    }
    // Can be called repeatedly in one test: the first call starts the shell, later ones load the
    // page again, so each button is tried on a freshly opened page.
    void open() { ASSERT_TRUE(openPage(d, p.lesson, p.page)) << currentPath(d); }
    driver::Driver d{contentRoot, 8};
    PenPageRef p;
};

TEST_P(PenPageFrame, SetsUpWithoutADiagnosticAndPlaysTheTitleSoundOnEntryPagesOnly) {
    d.takeTraces();
    open();
    const std::string path = pathOf(p.lesson, p.page);
    // A diagnostic is recognised by the page path with a colon straight after it; a line that
    // merely names the path passes.
    for (const auto& t : d.takeTraces()) EXPECT_EQ(t.find(path + ":"), std::string::npos) << t;
    EXPECT_EQ(d.playing("title_sond"), p.page == "tiandi1" || p.page == "lian1");
}

TEST_P(PenPageFrame, PageButtonsBackAndRestartFollowThePageChain) {
    for (int g : p.wired) {
        open();
        // Opening the page may leave its own traces, so they are dropped here and the request
        // found below must come from the click.
        d.takeTraces();
        ASSERT_TRUE(d.click("g" + std::to_string(g))) << "g" << g;
        d.wait(300);
        EXPECT_TRUE(d.sawTrace(pathOf(p.lesson, "tiandi" + std::to_string(g)))) << "g" << g;
    }
    for (int g : p.unwired) {
        open();
        auto before = d.currentScreen();
        d.takeTraces();
        ASSERT_TRUE(d.click("g" + std::to_string(g))) << "placed g" << g;
        d.wait(300);
        EXPECT_EQ(d.currentScreen(), before);
        EXPECT_TRUE(d.takeTraces().empty()) << "unwired g" << g << " asks for nothing";
    }
    open();
    d.click("_back");
    d.wait(300);
    EXPECT_EQ(currentPath(d), pathOf(p.lesson, "caidan"));
    if (p.page != "lian1") return;
    open();
    auto before = d.currentScreen();
    d.click("restart");
    d.wait(300);
    EXPECT_EQ(currentPath(d), pathOf(p.lesson, "lian1"));
    // The path is the same before and after a reload, so only a different screen object shows that
    // restart worked.
    EXPECT_NE(d.currentScreen(), before) << "the practice page reloads";
}

INSTANTIATE_TEST_SUITE_P(Tables, PenPageFrame, ::testing::ValuesIn(allPages()), nameOf);

}  // namespace
