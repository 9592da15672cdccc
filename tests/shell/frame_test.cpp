// The page frame on fixture pages inside the fixture courseware.
#include <gtest/gtest.h>

#include "runtime/stage.h"
#include "shell/shell.h"
#include "tests/shell/fixture_page.h"

namespace {

using driver::Driver;
using fixture::FixturePage;
using fixture::tickUntil;
using shell::TitleStep;

bool settled(Driver& d, const std::string& path) {
    return tickUntil(d, [&] {
        auto s = d.currentScreen();
        // The path alone is not enough: when a page loads a fresh copy of itself, the old copy
        // already has the wanted path, and only the pending load tells that the new one is still
        // to come.
        return s && s->path() == path && !d.loadPending();
    });
}

// Gives -1 when there is no title button or it is not a clip, which can't be mistaken for frame 1
// (off) or frame 2 (pressed on).
int titleFrame(Driver& d) {
    auto c = std::dynamic_pointer_cast<rt::Clip>(d.node("title_btn"));
    return c ? c->currentFrame() : -1;
}

// Counts instances instead of asking whether the symbol plays at all, since one sound can overlap
// with itself and the title forms differ in how many copies they stop.
int playingCount(Driver& d, const std::string& symbol) {
    int n = 0;
    for (auto& c : d.stage().audio().playing())
        if (c->symbol() == symbol && c->playing()) ++n;
    return n;
}

// Tests that follow one road share the driver d. Tests that run a table of cases make a driver per
// case, so that no screen, sound or slot carries over from the case before.
class FrameTest : public fixture::FixtureTest {
protected:
    // Lesson 1's menu, then a section's first page.
    void open(int section) {
        fixture::openLessonMenu(d, 1);
        fixture::openSection(d, section);
    }
    // From exercise page 1 to exercise page k through the page buttons.
    void openExercise(int k) {
        open(3);
        // For k = 3 this presses g2 on page 1 and then g3 on page 2, since page 1 has no wired g3.
        // For k = 1 the loop does not run, as the section already opens on page 1.
        for (int i = 2; i <= k; ++i) {
            ASSERT_TRUE(d.click("g" + std::to_string(i)));
            ASSERT_TRUE(settled(d, "menu/lession1/tiandi" + std::to_string(i)));
        }
    }
    Driver d{fixture::fixtureRoot()};
};

TEST_F(FrameTest, SectionEntryPagesPlayTheTitleSoundAndToggleTheirNarration) {
    const std::pair<int, const char*> sections[] = {{1, "s_qj1"}, {2, "s_r1"}, {3, "sond"}, {4, "s_g4"}};
    for (auto [section, narration] : sections) {
        SCOPED_TRACE(narration);
        Driver dd{fixture::fixtureRoot()};
        fixture::openLessonMenu(dd, 1);
        fixture::openSection(dd, section);
        EXPECT_TRUE(dd.playing("title_sond"));
        EXPECT_EQ(titleFrame(dd), 1);
        // The frame holds the symbol of its narration in sd, and it has to be known before the
        // first press starts that sound.
        EXPECT_EQ(fixture::page(dd)->frame->sd, narration);
        ASSERT_TRUE(dd.click("title_btn"));  // stops the title sound, starts the narration
        EXPECT_FALSE(dd.playing("title_sond"));
        EXPECT_TRUE(dd.playing(narration));
        EXPECT_EQ(titleFrame(dd), 2);
        ASSERT_TRUE(dd.click("title_btn"));
        EXPECT_TRUE(dd.silent());
        EXPECT_EQ(titleFrame(dd), 1);
    }
}

// The press goes by the button's frame, not by whether a sound is playing. After a natural end the
// button is still on frame 2, so the next press is a stop with nothing to stop, and it takes one
// more to hear the narration again.
TEST_F(FrameTest, AfterTheNarrationEndsByItselfTheFirstPressIsSilent) {
    struct Case {
        const char* name;
        int section;          // lesson menu entry
        const char* next;     // page reached from there through g2, or nullptr
        const char* narration;
    };
    const Case cases[] = {
        {"section-entry form", 3, nullptr, "sond"},
        {"exercise-page form", 3, "menu/lession1/tiandi2", "sond"},
        {"stop-all form", 2, "menu/lession1/ketang2", "s_r1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driver dd{fixture::fixtureRoot()};
        fixture::openLessonMenu(dd, 1);
        fixture::openSection(dd, c.section);
        if (c.next) {
            ASSERT_TRUE(dd.click("g2"));
            ASSERT_TRUE(settled(dd, c.next));
        }
        ASSERT_TRUE(dd.click("title_btn"));
        ASSERT_TRUE(dd.playing(c.narration));
        // Waiting 700 ms leaves 200 ms beyond the natural end, so the silence below does not
        // depend on the exact tick at which the sound finishes.
        dd.wait(700);  // the narration lasts 500 ms
        EXPECT_TRUE(dd.silent());
        EXPECT_EQ(titleFrame(dd), 2);  // nothing resets the button
        ASSERT_TRUE(dd.click("title_btn"));
        EXPECT_TRUE(dd.silent());
        EXPECT_EQ(titleFrame(dd), 1);
        ASSERT_TRUE(dd.click("title_btn"));
        EXPECT_TRUE(dd.playing(c.narration));
        EXPECT_EQ(titleFrame(dd), 2);
    }
}

// Two sounds of the page's own, the second in the page channel; then one press on the title button.
TEST_F(FrameTest, TitleFormsStopWhatTheirFormSays) {
    struct Case {
        const char* name;
        int section;       // lesson menu entry
        int page;          // exercise page, or 0
        bool classroom2;   // go on to classroom page 2
        int dingsLeft;
    };
    // With two dings playing, the section-entry form stops just the one in the page channel and
    // leaves 1, the exercise-page form stops neither and leaves 2, and the stop-all form leaves 0.
    const Case cases[] = {
        {"section-entry form", 3, 1, false, 1},
        {"exercise-page form", 3, 2, false, 2},
        {"stop-all form", 2, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driver dd{fixture::fixtureRoot()};
        fixture::openLessonMenu(dd, 1);
        fixture::openSection(dd, c.section);
        // Page 0 (not an exercise) and page 1 (already open) both skip this loop.
        for (int i = 2; i <= c.page; ++i) {
            ASSERT_TRUE(dd.click("g" + std::to_string(i)));
            ASSERT_TRUE(settled(dd, "menu/lession1/tiandi" + std::to_string(i)));
        }
        if (c.classroom2) {
            ASSERT_TRUE(dd.click("g2"));
            ASSERT_TRUE(settled(dd, "menu/lession1/ketang2"));
        }
        ASSERT_TRUE(dd.click("ding_btn"));
        ASSERT_TRUE(dd.click("ding_btn"));
        ASSERT_EQ(playingCount(dd, "ding"), 2);  // a new sound does not stop the older one
        ASSERT_TRUE(dd.click("title_btn"));
        EXPECT_EQ(playingCount(dd, "ding"), c.dingsLeft);
        EXPECT_EQ(titleFrame(dd), 2);
        // The press must start exactly one narration, whatever it did to the dings.
        EXPECT_EQ(playingCount(dd, c.classroom2 ? "s_r1" : "sond"), 1);
    }
}

// The exercise-page form stops what is in the page channel when it is pressed off. The ding has
// taken that channel over, so it is the ding that goes silent, while the button returns to frame 1
// with the narration still sounding.
TEST_F(FrameTest, ALaterSoundTakesThePageChannelFromTheNarration) {
    openExercise(2);
    ASSERT_TRUE(d.click("title_btn"));
    ASSERT_TRUE(d.click("ding_btn"));
    ASSERT_TRUE(d.click("title_btn"));  // stops the ding, the narration plays on
    EXPECT_EQ(playingCount(d, "ding"), 0);
    EXPECT_TRUE(d.playing("sond"));
    EXPECT_EQ(titleFrame(d), 1);
}

TEST_F(FrameTest, AddedTitleStepsRaiseTheTitleButton) {
    struct Case {
        TitleStep step;
        bool raisedOnStart, raisedOnStop;
    };
    const Case cases[] = {
        {TitleStep::None, false, false},
        {TitleStep::RaiseEveryPress, true, true},
        {TitleStep::RaiseOnStart, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.step));
        // The lambda holds a reference to c, which is valid because the driver that runs it lives
        // and dies within the same iteration. The next case overwrites the map entry.
        FixturePage::tweaks()["menu/lession1/tiandi2"] = [&](fixture::PageSetup& s) { s.frame.titleStep = c.step; };
        Driver dd{fixture::fixtureRoot()};
        fixture::openLessonMenu(dd, 1);
        fixture::openSection(dd, 3);
        ASSERT_TRUE(dd.click("g2"));
        ASSERT_TRUE(settled(dd, "menu/lession1/tiandi2"));
        auto root = dd.currentScreen()->root();
        auto title = dd.node("title_btn");
        // The last child is drawn on top, so being on top means having the highest index in the
        // root.
        auto onTop = [&] { return root->indexOf(title.get()) == root->numChildren() - 1; };
        ASSERT_TRUE(dd.click("hit"));  // an overlay on top of the page
        ASSERT_FALSE(onTop());
        ASSERT_TRUE(dd.click("title_btn"));
        EXPECT_EQ(onTop(), c.raisedOnStart);
        // Puts the task above the title button before the stopping press. Otherwise RaiseOnStart
        // would still look raised from the first press, and its false in the last column could not
        // be checked.
        root->raiseToTop(dd.node("task"));
        ASSERT_TRUE(dd.click("title_btn"));
        EXPECT_EQ(onTop(), c.raisedOnStop);
    }
}

TEST_F(FrameTest, TheNarrationEndStepRunsOnlyWhenItEndsByItself) {
    FixturePage::tweaks()["menu/lession1/tiandi2"] = [](fixture::PageSetup& s) {
        s.frame.titleStep = TitleStep::StepAtNarrationEnd;
    };
    openExercise(2);
    auto* p = fixture::page(d);
    ASSERT_TRUE(d.click("title_btn"));
    // 300 ms is short of the 500 ms narration, so the count is still 0. The next 400 ms bring it
    // to 700 ms, past the end, and the count becomes 1.
    d.wait(300);
    EXPECT_EQ(p->narrationEnds, 0);
    d.wait(400);
    EXPECT_EQ(p->narrationEnds, 1);
    // The natural end left the button on frame 2, so three presses are needed: off, on again, and
    // off before the end.
    ASSERT_TRUE(d.click("title_btn"));  // back to frame 1
    ASSERT_TRUE(d.click("title_btn"));  // starts it again
    ASSERT_TRUE(d.click("title_btn"));  // stops it before its end
    // A full second is longer than the whole narration, so an end step left over from the stopped
    // run would show up as a count of 2.
    d.wait(1000);
    EXPECT_EQ(p->narrationEnds, 1);
}

TEST_F(FrameTest, PageButtonsFollowThePageChain) {
    struct Case {
        const char* from;
        const char* button;
        const char* to;  // nullptr: the button is unwired
    };
    // Page 1 wires only g2, page 2 wires g1 to g3 including its own number, and page 3 wires only
    // g2, as the fixture's pageButtons lists say.
    const Case cases[] = {
        {"tiandi1", "g2", "tiandi2"}, {"tiandi1", "g3", nullptr},   {"tiandi2", "g1", "tiandi1"},
        {"tiandi2", "g2", "tiandi2"}, {"tiandi2", "g3", "tiandi3"}, {"tiandi3", "g2", "tiandi2"},
        {"tiandi3", "g1", nullptr},   {"tiandi3", "g3", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.button);
        Driver dd{fixture::fixtureRoot()};
        fixture::openLessonMenu(dd, 1);
        fixture::openSection(dd, 3);
        std::string from = c.from;
        // The last character of the movie name is the page number: "tiandi3" gives 3, so g2 and g3
        // are pressed on the way there.
        for (int i = 2; i <= from.back() - '0'; ++i) {
            ASSERT_TRUE(dd.click("g" + std::to_string(i)));
            ASSERT_TRUE(settled(dd, "menu/lession1/tiandi" + std::to_string(i)));
        }
        auto before = dd.currentScreen();
        dd.takeTraces();
        ASSERT_TRUE(dd.click(c.button));
        // An unwired button still takes the click. What shows that it leads nowhere is that no
        // load is pending at once and that the same screen is current 200 ms later.
        if (!c.to) {
            EXPECT_FALSE(dd.loadPending());
            dd.wait(200);
            EXPECT_EQ(dd.currentScreen(), before);
            continue;
        }
        // The button's digit is the expected page number, so "g3" gives 3.
        int n = c.button[1] - '0';
        // The frame's and the shell's page numbers must agree right after the click, before the
        // target has loaded, because the shell forms the path from a number set in advance.
        EXPECT_EQ(fixture::page(dd)->frame->tiandiID, n);
        auto* sh = dynamic_cast<shell::Shell*>(dd.stage().mainScreen()->behaviour());
        EXPECT_EQ(sh->tiandiID, n);
        std::string target = std::string("menu/lession1/") + c.to;
        EXPECT_TRUE(dd.sawTrace(target));
        EXPECT_EQ(dd.currentScreen(), before);  // live until the next one has loaded
        ASSERT_TRUE(settled(dd, target));
        EXPECT_NE(dd.currentScreen(), before);  // a page button naming its own page loads a fresh copy
        EXPECT_FALSE(before->alive());
        // Back on exercise page 1 the title sound plays again.
        EXPECT_EQ(dd.playing("title_sond"), std::string(c.to) == "tiandi1");
    }
}

TEST_F(FrameTest, ClassroomPagesLeadToEachOther) {
    open(2);
    auto* sh = dynamic_cast<shell::Shell*>(d.stage().mainScreen()->behaviour());
    d.takeTraces();
    ASSERT_TRUE(d.click("g2"));
    // The same rule holds here as for exercise pages: the number is set in both the frame and the
    // shell at the click, not when the load completes.
    EXPECT_EQ(fixture::page(d)->frame->ketangID, 2);
    EXPECT_EQ(sh->ketangID, 2);
    EXPECT_TRUE(d.sawTrace("menu/lession1/ketang2"));
    ASSERT_TRUE(settled(d, "menu/lession1/ketang2"));
    EXPECT_FALSE(d.playing("title_sond"));
    EXPECT_FALSE(d.currentScreen()->root()->playing());  // classroom page 2 stops its timeline
    ASSERT_TRUE(d.click("g1"));
    EXPECT_EQ(sh->ketangID, 1);
    ASSERT_TRUE(settled(d, "menu/lession1/ketang1"));
    EXPECT_TRUE(d.playing("title_sond"));
}

TEST_F(FrameTest, RestartForms) {
    using shell::RestartForm;
    struct Case {
        const char* name;
        int section;
        RestartForm form;
        int restarts;        // local restarts run
        bool reloads;
    };
    // A restart either runs in place or reloads the page, never both. The fourth case shows that
    // the form decides this and not the page kind, since the practice page reloads by default.
    const Case cases[] = {
        {"local", 3, RestartForm::Local, 1, false},
        {"placed, unwired", 3, RestartForm::PlacedUnwired, 0, false},
        {"reload", 4, RestartForm::Reload, 0, true},
        {"local on the practice page", 4, RestartForm::Local, 1, false},
        {"scene page without one", 1, RestartForm::None, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One tweak goes on all three movies because the case's section decides which is opened: 1
        // is mofa, 3 is tiandi1 and 4 is lian1.
        for (const char* movie : {"tiandi1", "lian1", "mofa"})
            FixturePage::tweaks()[std::string("menu/lession1/") + movie] = [&](fixture::PageSetup& s) {
                s.frame.restart = c.form;
            };
        Driver dd{fixture::fixtureRoot()};
        fixture::openLessonMenu(dd, 1);
        fixture::openSection(dd, c.section);
        auto before = dd.currentScreen();
        auto task = std::dynamic_pointer_cast<rt::Clip>(dd.node("task"));
        // Moves the task off frame 1 so that a local restart, which sends it back there, can be
        // told from one that did nothing.
        task->stopAt(3);
        // Letting the title sound run out first means that hearing it after a reload proves that a
        // fresh page opened.
        dd.wait(1200);  // the title sound is over
        dd.takeTraces();
        ASSERT_TRUE(dd.click("restart"));
        EXPECT_EQ(fixture::page(dd)->restarts, c.restarts);
        // This is the old page's task. With a reload it stays on frame 3, because the page is
        // replaced rather than reset.
        EXPECT_EQ(task->currentFrame(), c.restarts ? 1 : 3);
        EXPECT_EQ(dd.loadPending(), c.reloads);
        if (c.reloads) {
            EXPECT_TRUE(dd.sawTrace("menu/lession1/lian1"));
            ASSERT_TRUE(settled(dd, "menu/lession1/lian1"));
            EXPECT_NE(dd.currentScreen(), before);
            EXPECT_TRUE(dd.playing("title_sond"));
        }
    }
}

TEST_F(FrameTest, TheReloadRestartBringsTheFreshPageIntoTheOtherSlotWhileTheOldOneStaysLive) {
    open(4);
    auto* sh = dynamic_cast<shell::Shell*>(d.stage().mainScreen()->behaviour());
    ASSERT_NE(sh, nullptr);
    auto old = d.currentScreen();
    // The page may sit in either slot, so the test finds out which one holds it instead of relying
    // on the number of loads made on the way.
    const auto& oldSlot = sh->ld1->screen() == old ? sh->ld1 : sh->ld2;
    const auto& otherSlot = oldSlot == sh->ld1 ? sh->ld2 : sh->ld1;
    ASSERT_EQ(oldSlot->screen(), old);
    ASSERT_FALSE(otherSlot->screen());
    ASSERT_TRUE(d.click("restart"));
    EXPECT_TRUE(otherSlot->loading()) << "the fresh copy loads into the slot that holds no screen";
    EXPECT_FALSE(oldSlot->loading());
    EXPECT_TRUE(old->alive());
    EXPECT_EQ(oldSlot->screen(), old);
    // No tick has run since the restart was pressed, so the load is still pending and the old page
    // must keep taking input.
    EXPECT_TRUE(d.click("title_btn")) << "the old page still answers until the new one has loaded";
    ASSERT_TRUE(settled(d, "menu/lession1/lian1"));
    EXPECT_EQ(otherSlot->screen(), d.currentScreen());
    EXPECT_NE(d.currentScreen(), old);
    EXPECT_FALSE(old->alive());
    // Once the copy is in, the old slot must be empty again, ready to take the next load.
    EXPECT_FALSE(oldSlot->screen());
}

TEST_F(FrameTest, TheBackButtonLeavesEveryPageForTheLessonMenu) {
    for (int section = 1; section <= 4; ++section) {
        SCOPED_TRACE(section);
        Driver dd{fixture::fixtureRoot()};
        fixture::openLessonMenu(dd, 1);
        fixture::openSection(dd, section);
        ASSERT_TRUE(dd.click("_back"));
        ASSERT_TRUE(settled(dd, "menu/lession1/caidan"));
    }
}

TEST_F(FrameTest, LeavingDuringTheNarrationStopsItOnlyWhenTheMenuHasLoaded) {
    open(3);
    ASSERT_TRUE(d.click("title_btn"));
    auto pageScreen = d.currentScreen();
    ASSERT_TRUE(d.click("_back"));
    // The click only requests the menu. The narration goes on as long as its page is alive and
    // ends together with it.
    EXPECT_TRUE(d.playing("sond"));
    // The page stays live meanwhile: its title button still answers.
    ASSERT_TRUE(d.click("title_btn"));
    EXPECT_EQ(titleFrame(d), 1);
    // Starts the narration again so that a sound is playing when the page is taken off; otherwise
    // the last check would pass without showing anything.
    ASSERT_TRUE(d.click("title_btn"));
    EXPECT_TRUE(d.playing("sond"));
    EXPECT_TRUE(d.loadPending());
    // A single tick completes the load: the menu becomes current, the page dies and its narration
    // stops with it.
    d.tickOnce();
    EXPECT_EQ(d.currentScreen()->path(), "menu/lession1/caidan");
    EXPECT_FALSE(pageScreen->alive());
    EXPECT_FALSE(d.playing("sond"));
}

// The first press takes the lock and is judged, and the second is dropped while the lock is held.
// The lock comes off through the overlay's unlock callback when the movie is done, and then a
// third press counts as judgement 2.
TEST_F(FrameTest, TheAnswerLockGivesOneJudgementForTwoQuickPresses) {
    open(3);
    auto* p = fixture::page(d);
    ASSERT_TRUE(d.click("da"));
    ASSERT_TRUE(d.click("da"));
    EXPECT_EQ(p->judgements, 1);
    EXPECT_TRUE(p->frame->answerLocked());
    // The overlay counts as active from the moment it is asked for, before its movie has loaded,
    // so there is no gap in which the answer button could act again.
    EXPECT_EQ(p->overlay->active(), 1);
    // Locked while the movie loads and while it plays.
    ASSERT_TRUE(tickUntil(d, [&] { return d.overlay() == "dui"; }));
    ASSERT_TRUE(d.click("da"));
    EXPECT_EQ(p->judgements, 1);
    ASSERT_TRUE(tickUntil(d, [&] { return p->overlay->active() == 0; }));
    EXPECT_FALSE(p->frame->answerLocked());
    ASSERT_TRUE(d.click("da"));
    EXPECT_EQ(p->judgements, 2);
}

// The fixture's restart handler only counts and rewinds the task. The overlay is left alone, so
// the lock is freed by the movie's end and not by the restart.
TEST_F(FrameTest, ALocalRestartDuringAnOverlayLeavesItPlayingAndTheLockHeld) {
    open(3);
    auto* p = fixture::page(d);
    ASSERT_TRUE(d.click("da"));
    ASSERT_TRUE(tickUntil(d, [&] { return d.overlay() == "dui"; }));
    ASSERT_TRUE(d.click("restart"));
    EXPECT_EQ(p->restarts, 1);
    EXPECT_EQ(d.overlay(), "dui");
    EXPECT_TRUE(p->frame->answerLocked());
    ASSERT_TRUE(tickUntil(d, [&] { return d.overlay() == "none"; }));
    EXPECT_FALSE(p->frame->answerLocked());
}

TEST_F(FrameTest, RevealOnlyAnswerButtonTakesNoLock) {
    int reveals = 0;
    // The options change before open, because the page reads them once, at its set-up.
    FixturePage::tweaks()["menu/lession1/tiandi1"] = [&](fixture::PageSetup& s) {
        s.frame.answer = shell::AnswerForm::RevealOnly;
        s.frame.onReveal = [&] { ++reveals; };
    };
    open(3);
    ASSERT_TRUE(d.click("da"));
    ASSERT_TRUE(d.click("da"));
    // Both presses get through because no lock is taken, and neither reaches the judge.
    EXPECT_EQ(reveals, 2);
    EXPECT_EQ(fixture::page(d)->judgements, 0);
    EXPECT_FALSE(fixture::page(d)->frame->answerLocked());
}

}  // namespace
