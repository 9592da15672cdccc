// The shell and the menus on the fixture courseware: start-up, slots, navigation, failures.
#include <gtest/gtest.h>

#include "runtime/stage.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "tests/shell/fixture_page.h"

namespace {

using driver::Driver;
using fixture::tickUntil;

// Throws instead of returning null, so callers can use the reference directly; GoogleTest reports
// the exception as a failure of the running test.
shell::Shell& shellOf(Driver& d) {
    auto* s = dynamic_cast<shell::Shell*>(d.stage().mainScreen()->behaviour());
    if (!s) throw std::runtime_error("the main screen is not the shell");
    return *s;
}

// An empty slot reads "-", also while a load into it is pending or after one has failed.
std::string pathIn(const std::shared_ptr<rt::Loader>& l) { return l->screen() ? l->screen()->path() : "-"; }

// What each slot holds, cover slot first: "face|-|-".
std::string slots(Driver& d) {
    auto& s = shellOf(d);
    return pathIn(s.ld) + "|" + pathIn(s.ld1) + "|" + pathIn(s.ld2);
}

bool settled(Driver& d, const std::string& path) {
    // The old screen stays current while the next one loads, so both the path and the end of the
    // load are waited for, within tickUntil's default limit.
    return tickUntil(d, [&] {
        auto s = d.currentScreen();
        return s && s->path() == path && !d.loadPending();
    });
}

class ShellTest : public ::testing::Test {
protected:
    // The driver member is constructed before SetUp runs. Registering here is still early enough,
    // because no screen starts until the test body.
    void SetUp() override { fixture::registerAll(); }
    Driver d{fixture::fixtureRoot()};
};

TEST_F(ShellTest, StartUpShowsTheLogoThenLoadsTheCover) {
    ASSERT_TRUE(d.startShell());
    auto& s = shellOf(d);
    EXPECT_TRUE(d.stage().window().fullScreen());
    EXPECT_FALSE(d.node("@shell/loaderMc")->visible());
    EXPECT_FALSE(d.node("@shell/jiaobiao")->visible());
    EXPECT_TRUE(d.node("@shell/logo")->visible());

    // Stacking, bottom to top: slot 2, slot 1, cover slot, indicator; window buttons stay above.
    auto& root = *d.stage().mainScreen()->root();
    // The slots are checked relative to the indicator, so the test does not depend on how many
    // children lie beneath them.
    int indicator = root.indexOf(d.node("@shell/loaderMc").get());
    EXPECT_EQ(root.indexOf(s.ld.get()), indicator - 1);
    EXPECT_EQ(root.indexOf(s.ld1.get()), indicator - 2);
    EXPECT_EQ(root.indexOf(s.ld2.get()), indicator - 3);
    EXPECT_GT(root.indexOf(d.node("@shell/_exit").get()), indicator);
    for (auto& l : {s.ld, s.ld1, s.ld2}) {
        EXPECT_EQ(l->x(), 0);
        EXPECT_EQ(l->y(), 0);
    }

    // Nothing is requested during the logo's two seconds.
    d.wait(1900);
    // At 1900 ms the logo still has 100 ms to go, so the cover slot must not have been given a
    // path yet.
    EXPECT_EQ(s.ld->requestedPath(), "");
    EXPECT_TRUE(d.node("@shell/logo")->visible());

    ASSERT_TRUE(settled(d, "face"));
    // Allows two frames past the two seconds for the load. At 25 frames a second that would be
    // 2080 ms.
    EXPECT_LE(d.stage().now(), 2000 + 1000.0 / d.stage().fps() * 2);
    EXPECT_EQ(slots(d), "face|-|-");
    EXPECT_TRUE(d.node("@shell/jiaobiao")->visible());
    EXPECT_FALSE(d.node("@shell/logo")->visible());
    EXPECT_FALSE(d.node("@shell/loaderMc")->visible());
}

TEST_F(ShellTest, WindowButtonsWorkDuringTheLogoAndAfter) {
    ASSERT_TRUE(d.startShell());
    // The shell starts in full screen, so _normal comes first: pressing _full now would show no
    // change.
    ASSERT_TRUE(d.click("@shell/_normal"));
    EXPECT_FALSE(d.stage().window().fullScreen());
    ASSERT_TRUE(d.click("@shell/_full"));
    EXPECT_TRUE(d.stage().window().fullScreen());
    ASSERT_TRUE(settled(d, "face"));
    ASSERT_TRUE(d.click("@shell/_normal"));
    EXPECT_FALSE(d.stage().window().fullScreen());
    EXPECT_FALSE(d.stage().window().quitRequested());
    ASSERT_TRUE(d.click("@shell/_exit"));
    EXPECT_TRUE(d.stage().window().quitRequested());
}

TEST_F(ShellTest, TheRoadAlternatesBetweenTheTwoScreenSlots) {
    ASSERT_TRUE(d.startShell());
    ASSERT_TRUE(settled(d, "face"));
    struct Step {
        const char* control;
        const char* screen;
        const char* slots;
        int ldIndex;
    };
    // The first step empties the cover slot for good. From then on each load goes into the slot
    // that is not showing, so ldIndex runs 1, 2, 1, 2, 1 and the slot left behind becomes empty.
    const Step road[] = {
        {"_menu", "menu", "-|menu|-", 1},
        {"a1", "menu/lession1/caidan", "-|-|menu/lession1/caidan", 2},
        {"_back", "menu", "-|menu|-", 1},
        {"a2", "menu/lession2/caidan", "-|-|menu/lession2/caidan", 2},
        {"_back", "menu", "-|menu|-", 1},
    };
    for (const auto& step : road) {
        SCOPED_TRACE(step.control);
        std::string before = d.currentScreen()->path();
        ASSERT_TRUE(d.click(step.control));
        // Until the load completes the old screen stays in view behind the indicator.
        EXPECT_TRUE(d.loadPending());
        EXPECT_TRUE(d.node("@shell/loaderMc")->visible());
        EXPECT_EQ(d.currentScreen()->path(), before);
        ASSERT_TRUE(settled(d, step.screen));
        EXPECT_EQ(slots(d), step.slots);
        EXPECT_EQ(shellOf(d).ldIndex, step.ldIndex);
        EXPECT_FALSE(d.node("@shell/loaderMc")->visible());
    }
}

TEST_F(ShellTest, TwoRequestsBeforeTheFirstLoadCompletesShowOnlyTheSecond) {
    fixture::openLessonMenu(d, 1);
    // Going back puts the list into slot 1, so both requests that follow are meant for slot 2.
    ASSERT_TRUE(d.click("_back"));
    ASSERT_TRUE(settled(d, "menu"));
    ASSERT_TRUE(d.click("a7"));
    ASSERT_TRUE(d.click("a24"));  // the list is still live: the pending load is replaced
    EXPECT_EQ(shellOf(d).lessionNum, 24);
    // The second request must reuse the slot of the first. Switching again would aim at slot 1,
    // which holds the live list.
    EXPECT_EQ(shellOf(d).ld2->requestedPath(), "menu/lession24/caidan");
    d.tickOnce();
    EXPECT_EQ(slots(d), "-|-|menu/lession24/caidan");
    EXPECT_FALSE(d.loadPending());
    // Nothing of lesson 7 comes later.
    d.wait(500);
    EXPECT_EQ(d.currentScreen()->path(), "menu/lession24/caidan");
}

TEST_F(ShellTest, AMissingPageLeavesTheIndicatorAndTheMenuLive) {
    fixture::openLessonMenu(d, 2);  // lesson 2 has a menu and no pages
    auto menu = d.currentScreen();
    d.takeTraces();
    ASSERT_TRUE(d.click("a3"));
    d.wait(500);
    EXPECT_EQ(d.currentScreen(), menu);
    EXPECT_TRUE(menu->alive());
    EXPECT_TRUE(d.node("@shell/loaderMc")->visible());
    // The lesson menu occupies slot 2, so the page is requested in slot 1. The failure leaves that
    // slot without a screen but with its path, and the menu untouched.
    EXPECT_EQ(shellOf(d).ld1->requestedPath(), "menu/lession2/tiandi1");
    EXPECT_EQ(pathIn(shellOf(d).ld1), "-");
    EXPECT_TRUE(d.sawTrace("lession2/tiandi1"));  // the runtime names the missing file

    // The failed slot takes the next request: the back button still leads to the list.
    ASSERT_TRUE(d.click("_back"));
    // The index stays 1 after the failure. Had it moved on to 2, the list would load over the menu
    // that is still in view.
    EXPECT_EQ(shellOf(d).ldIndex, 1);
    ASSERT_TRUE(settled(d, "menu"));
    EXPECT_EQ(slots(d), "-|menu|-");
    EXPECT_FALSE(d.node("@shell/loaderMc")->visible());
}

TEST_F(ShellTest, LessonNumbersHaveNoLeadingZeros) {
    for (int lesson : {7, 24}) {
        SCOPED_TRACE(lesson);
        Driver dd{fixture::fixtureRoot()};
        fixture::openLessonMenu(dd, lesson);
        auto& s = shellOf(dd);
        EXPECT_EQ(s.lessionNum, lesson);
        std::string folder = "menu/lession" + std::to_string(lesson) + "/";
        EXPECT_EQ(s.ld2->requestedPath(), folder + "caidan");
        ASSERT_TRUE(dd.click("a3"));
        EXPECT_EQ(s.neirongIndex, 3);
        // The path is read straight after the click, so the check does not need the page to exist.
        // Lesson 7 must give "menu/lession7/tiandi1", not a padded 07.
        EXPECT_EQ(s.ld1->requestedPath(), folder + "tiandi1");
    }
}

TEST_F(ShellTest, SectionEntriesOpenTheirFirstPage) {
    const std::pair<int, const char*> sections[] = {{1, "mofa"}, {2, "ketang1"}, {3, "tiandi1"}, {4, "lian1"}};
    for (auto [k, movie] : sections) {
        SCOPED_TRACE(movie);
        Driver dd{fixture::fixtureRoot()};
        fixture::openLessonMenu(dd, 1);
        ASSERT_TRUE(dd.click("a" + std::to_string(k)));
        ASSERT_TRUE(settled(dd, std::string("menu/lession1/") + movie));
        // The index is the entry's own number, and it stays set in the shell after the page has
        // loaded.
        EXPECT_EQ(shellOf(dd).neirongIndex, k);
    }
}

TEST_F(ShellTest, ASectionEntryWorksDuringTheEntryAnimation) {
    fixture::openLessonMenu(d, 1);
    auto menu = d.currentScreen()->root();
    d.tickOnce();
    d.tickOnce();
    // These two checks make sure that the click below really falls within the animation; on a menu
    // already at rest the test would prove nothing.
    ASSERT_LT(menu->currentFrame(), 61);
    ASSERT_TRUE(menu->playing());
    ASSERT_TRUE(d.click("a3"));
    ASSERT_TRUE(settled(d, "menu/lession1/tiandi1"));
}

TEST_F(ShellTest, TheLessonMenuRestsOnItsStopFrame) {
    fixture::openLessonMenu(d, 24);
    auto menu = d.currentScreen()->root();
    // The wait is meant to outlast the animation, so the menu must have stopped by itself on frame
    // 96, and its back button must still answer there.
    d.wait(8000);
    EXPECT_EQ(menu->currentFrame(), 96);
    EXPECT_FALSE(menu->playing());
    ASSERT_TRUE(d.click("_back"));
    ASSERT_TRUE(settled(d, "menu"));
}

TEST_F(ShellTest, TheListsExitQuits) {
    ASSERT_TRUE(d.startShell());
    ASSERT_TRUE(settled(d, "face"));
    ASSERT_TRUE(d.click("_menu"));
    ASSERT_TRUE(settled(d, "menu"));
    // Without the @shell/ prefix this is the list's own exit button, not the shell's window button
    // of the same name.
    ASSERT_TRUE(d.click("_exit"));
    EXPECT_TRUE(d.stage().window().quitRequested());
}

TEST_F(ShellTest, UnknownContractNamesGiveADiagnostic) {
    fixture::openLessonMenu(d, 1);
    auto* menu = d.currentScreen()->behaviour();
    ASSERT_NE(menu, nullptr);
    d.takeTraces();
    shell::shellCall(*menu, "nowhereLoader");
    EXPECT_TRUE(d.sawTrace("no operation nowhereLoader"));
    shell::shellSet(*menu, "nothing", 3);
    EXPECT_TRUE(d.sawTrace("no field nothing"));
    // Setting 9 is accepted because the field exists. The number is only found to be wrong when
    // neirongLoader looks for a section, and then the screen stays as it is.
    shell::shellSet(*menu, "neirongIndex", 9);
    shell::shellCall(*menu, "neirongLoader");
    EXPECT_TRUE(d.sawTrace("no section 9"));
    EXPECT_EQ(d.currentScreen()->path(), "menu/lession1/caidan");
}

TEST_F(ShellTest, AScreenWithoutAShellSaysSoInsteadOfCalling) {
    // Starts the list by itself, with no shell around it. The entry still takes the click, but its
    // handler has nothing to call and leaves a trace instead.
    ASSERT_TRUE(d.startScreen("menu"));
    d.takeTraces();
    ASSERT_TRUE(d.click("a5"));
    EXPECT_TRUE(d.sawTrace("no shell holds this screen"));
}

TEST(NameIndex, TakesTheNumberAfterTheFirstCharacter) {
    // Everything after the first character has to be a number. "btn0" fails because "tn0" is left,
    // "a1x" because of the trailing letter, and "a" and the empty name because nothing is left.
    const std::pair<const char*, int> cases[] = {{"a12", 12}, {"a7", 7}, {"g3", 3}, {"a24", 24}, {"btn0", -1},
                                                 {"a", -1},   {"ax", -1}, {"a1x", -1}, {"", -1}};
    for (auto [name, want] : cases) EXPECT_EQ(shell::nameIndex(name), want) << name;
}

// The real generated content, where it has been built.
class RealContentRoad : public ::testing::TestWithParam<int> {};

TEST_P(RealContentRoad, CoverListLessonMenuAndBack) {
    fixture::registerAll();
    // The skip also returns from the test, so no driver is made for content that has not been
    // built.
    if (!fixture::haveContent()) GTEST_SKIP() << "no generated content in " << fixture::contentRoot();
    Driver dd{fixture::contentRoot()};
    ASSERT_TRUE(dd.startShell());
    ASSERT_TRUE(settled(dd, "face"));
    ASSERT_TRUE(dd.click("_menu"));
    ASSERT_TRUE(settled(dd, "menu"));
    int lesson = GetParam();
    ASSERT_TRUE(dd.click("a" + std::to_string(lesson)));
    ASSERT_TRUE(settled(dd, "menu/lession" + std::to_string(lesson) + "/caidan"));
    EXPECT_EQ(shellOf(dd).lessionNum, lesson);
    // The list went into slot 1, so the lesson menu is in slot 2 and the other two are empty, just
    // as with the fixture courseware.
    EXPECT_EQ(slots(dd), "-|-|menu/lession" + std::to_string(lesson) + "/caidan");
    auto menu = dd.currentScreen()->root();
    dd.wait(6000);
    EXPECT_FALSE(menu->playing()) << "the lesson menu never rested";
    ASSERT_TRUE(dd.click("_back"));
    ASSERT_TRUE(settled(dd, "menu"));
    EXPECT_FALSE(dd.node("@shell/loaderMc")->visible());
}

// Each lesson runs as a test of its own, so a failure names the lesson and does not stop the
// others.
INSTANTIATE_TEST_SUITE_P(Lessons, RealContentRoad, ::testing::Values(1, 7, 12, 24));

}  // namespace
