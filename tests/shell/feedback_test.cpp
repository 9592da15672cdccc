// The feedback overlay on fixture pages, with fixture movies of known lengths:
// dui1 4 frames, dui2 5, dui3 6 (its sound `ding` outlasts it), dui4 1; cuo1 90 (with a `wrong`
// clip of 82), cuo2 3.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "runtime/stage.h"
#include "tests/shell/fixture_page.h"

namespace {

using driver::Driver;
using fixture::FixturePage;
using fixture::tickUntil;
using shell::FeedbackOverlay;

// Steps just below a boundary of the random number, far smaller than the gaps between boundaries.
constexpr double kEps = 1e-9;

class FeedbackTest : public fixture::FixtureTest {
protected:
    // Exercise page 1 of lesson 1, the title sound let run out.
    FixturePage& openPage(const std::string& movie = "tiandi1") {
        fixture::openLessonMenu(d, 1);
        fixture::openSection(d, 3);
        if (movie == "tiandi2") {
            EXPECT_TRUE(d.click("g2"));
            EXPECT_TRUE(tickUntil(d, [&] { return d.currentScreen()->path() == "menu/lession1/tiandi2"; }));
        }
        return *fixture::page(d);
    }
    // Makes each later draw return r, so a test decides which movie is picked until it calls this
    // again.
    void fixR(double r) {
        d.stage().setRandomSource([r] { return r; });
    }
    Driver d{fixture::fixtureRoot()};
};

TEST(FeedbackPick, BoundariesOfR) {
    struct Case {
        double r;
        int right, wrong;
    };
    // The right column matches 3r rounded to the nearest whole number, halves going up: 1/6 gives
    // 0.5 and so 1, 0.5 gives 1.5 and so 2, 5/6 gives 2.5 and so 3. The two end movies thus get a
    // sixth of the range each and the middle ones a third. The wrong column does the same with r
    // itself, which splits the range in half.
    const Case cases[] = {
        {0, 0, 0},
        {1.0 / 6 - kEps, 0, 0},
        {1.0 / 6, 1, 0},
        {0.5 - kEps, 1, 0},
        {std::nextafter(0.5, 0.0), 1, 0},  // just below a half: r + 0.5 would round up to 1
        {0.5, 2, 1},
        {5.0 / 6 - kEps, 2, 1},
        {5.0 / 6, 3, 1},
        {std::nextafter(1.0, 0.0), 3, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FeedbackOverlay::pickRight(c.r), c.right) << c.r;
        EXPECT_EQ(FeedbackOverlay::pickWrong(c.r), c.wrong) << c.r;
    }
}

TEST_F(FeedbackTest, ThePageLoadsThePickedMovie) {
    const std::pair<double, const char*> right[] = {
        {0, "menu/dui1"},        {1.0 / 6 - kEps, "menu/dui1"}, {1.0 / 6, "menu/dui2"}, {0.5 - kEps, "menu/dui2"},
        {0.5, "menu/dui3"},      {5.0 / 6 - kEps, "menu/dui3"}, {5.0 / 6, "menu/dui4"},
        {1 - kEps, "menu/dui4"},
    };
    const std::pair<double, const char*> wrong[] = {
        {0, "menu/cuo1"}, {0.5 - kEps, "menu/cuo1"}, {0.5, "menu/cuo2"}, {1 - kEps, "menu/cuo2"}};
    auto& p = openPage();
    d.takeTraces();
    for (auto [r, path] : right) {
        fixR(r);
        // No tick passes in these loops, so the path is checked as requested, before anything has
        // loaded.
        p.overlay->duiFun();
        EXPECT_EQ(p.overlay->url, path) << r;
        EXPECT_EQ(p.overlay->ld->requestedPath(), path) << r;
        EXPECT_TRUE(d.sawTrace("dui"));
    }
    for (auto [r, path] : wrong) {
        fixR(r);
        p.overlay->cuoFun();
        EXPECT_EQ(p.overlay->url, path) << r;
        EXPECT_TRUE(d.sawTrace("cuo"));
    }
}

TEST_F(FeedbackTest, ManyDrawsComeInTheRatioOneTwoTwoOne) {
    auto& p = openPage();
    // A fixed seed makes the sequence of draws the same on each run, so the tolerance below cannot
    // fail by chance now and then.
    d.stage().seed(4242);
    std::map<std::string, int> seen;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        p.overlay->duiFun();
        ++seen[p.overlay->url];
        p.overlay->cuoFun();
        ++seen[p.overlay->url];
    }
    const std::pair<const char*, double> want[] = {{"menu/dui1", 1.0 / 6}, {"menu/dui2", 1.0 / 3}, {"menu/dui3", 1.0 / 3},
                                                   {"menu/dui4", 1.0 / 6}, {"menu/cuo1", 0.5},     {"menu/cuo2", 0.5}};
    // The margin is 15 percent of the expected count: 500 give or take 75 for dui1, 1000 give or
    // take 150 for dui2, 1500 give or take 225 for cuo1.
    for (auto [path, share] : want) EXPECT_NEAR(seen[path], share * n, 0.15 * share * n) << path;
    // Also rules out a path beyond the six expected ones.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(FeedbackTest, TheOverlayIsThePagesTopmostChildAndGoesAtItsLastFrame) {
    struct Case {
        double r;
        bool right;
        const char* path;
        int frames;
    };
    const Case cases[] = {
        {0.0, true, "menu/dui1", 4}, {0.3, true, "menu/dui2", 5}, {0.6, true, "menu/dui3", 6},
        {0.9, true, "menu/dui4", 1}, {0.9, false, "menu/cuo2", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A new driver for each case, so that no overlay, sound or locked button is carried over
        // from the one before.
        Driver dd{fixture::fixtureRoot()};
        fixture::openLessonMenu(dd, 1);
        fixture::openSection(dd, 3);
        auto& p = *fixture::page(dd);
        dd.stage().setRandomSource([r = c.r] { return r; });
        // The verdict is static, shared by all fixture pages, so it has to be set before the click
        // that gets judged.
        FixturePage::nextAnswerRight = c.right;
        auto root = dd.currentScreen()->root();
        ASSERT_TRUE(dd.click("da"));
        // Held here so that the loader can still be asked about its parent and screen after the
        // page has removed it.
        auto l = p.overlay->ld;
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->requestedPath(), c.path);
        EXPECT_EQ(root->indexOf(l.get()), root->numChildren() - 1);
        EXPECT_GT(root->indexOf(l.get()), root->indexOf(p.layer.get()));
        EXPECT_EQ(l->x(), 0);
        EXPECT_EQ(l->y(), 0);

        dd.tickOnce();  // the load completes
        ASSERT_NE(l->screen(), nullptr);
        ASSERT_EQ(p.overlay->mc, l->content());
        EXPECT_EQ(p.overlay->mc->frameCount(), c.frames);
        EXPECT_EQ(p.overlay->mc->currentFrame(), 1);
        // Watched each tick: it goes on the tick that brings it to its last frame (a one-frame
        // movie on the first tick after it loaded).
        int ticks = 0;
        // The limit turns an overlay that never leaves into a failed count instead of an endless
        // loop.
        while (l->parent() && ticks < 100) {
            EXPECT_TRUE(p.frame->answerLocked());
            dd.tickOnce();
            ++ticks;
        }
        // The movie is already on frame 1 after loading, so six frames take five ticks. One frame
        // would give 0, but the removal still needs a tick, hence the lower bound of 1.
        EXPECT_EQ(ticks, std::max(1, c.frames - 1));
        EXPECT_EQ(l->screen(), nullptr);  // unloaded with a full stop: its sound ends with it
        EXPECT_FALSE(dd.playing("ding"));
        EXPECT_FALSE(p.frame->answerLocked());
        EXPECT_EQ(p.overlay->active(), 0);
        EXPECT_EQ(dd.overlay(), "none");
    }
}

TEST_F(FeedbackTest, TheWrongClipTakesItselfOffAtItsFrame82) {
    auto& p = openPage();
    // Below 0.5, so the wrong pick is the first movie, the one with the clip.
    fixR(0.1);
    FixturePage::nextAnswerRight = false;
    ASSERT_TRUE(d.click("da"));
    d.tickOnce();
    ASSERT_EQ(p.overlay->url, "menu/cuo1");
    auto movie = p.overlay->mc;
    ASSERT_NE(movie, nullptr);
    auto w = std::dynamic_pointer_cast<rt::Clip>(movie->child("w"));
    ASSERT_NE(w, nullptr);
    // Stops one frame short, so that the next single tick shows the clip reaching 82, stopping and
    // leaving its parent together.
    ASSERT_TRUE(tickUntil(d, [&] { return w->currentFrame() == 81; }));
    EXPECT_EQ(w->parent(), movie);
    d.tickOnce();
    EXPECT_EQ(w->currentFrame(), 82);
    EXPECT_FALSE(w->playing());
    EXPECT_EQ(w->parent(), nullptr);
    EXPECT_EQ(d.overlay(), "cuo");  // the movie plays on to its own last frame
    ASSERT_TRUE(tickUntil(d, [&] { return d.overlay() == "none"; }));
    // The overlay is gone by now; the pointer taken earlier keeps the movie readable on the frame
    // where it ended.
    EXPECT_EQ(movie->currentFrame(), 90);
}

TEST_F(FeedbackTest, EveryOverlayOnASelfJudgingPageGoesAtItsOwnLastFrame) {
    // Tweaks are looked up by page path while the page is set up, so this must be in place before
    // openPage.
    FixturePage::tweaks()["menu/lession1/tiandi2"] = [](fixture::PageSetup& s) {
        s.frame.answer = shell::AnswerForm::SelfJudging;
    };
    auto& p = openPage("tiandi2");
    auto root = d.currentScreen()->root();
    fixR(0.0);  // dui1: 4 frames
    ASSERT_TRUE(d.click("hit"));
    auto first = p.overlay->ld;
    // The first tick completes the load at frame 1 and the second brings the movie to frame 2.
    d.tickOnce();
    d.tickOnce();
    fixR(0.6);  // dui3: 6 frames, started while the first plays
    ASSERT_TRUE(d.click("hit"));
    auto second = p.overlay->ld;
    // Each start makes its own loader and the overlay's ld names the latest, so the first can be
    // followed only through the pointer saved above.
    ASSERT_NE(first, second);
    EXPECT_EQ(p.overlay->active(), 2);
    EXPECT_EQ(root->indexOf(second.get()), root->numChildren() - 1);
    // The first reached frame 2 on the tick after its load; it goes two ticks later.
    d.tickOnce();
    EXPECT_NE(first->parent(), nullptr);
    d.tickOnce();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(first->screen(), nullptr);
    EXPECT_NE(second->parent(), nullptr);
    EXPECT_EQ(p.overlay->active(), 1);
    ASSERT_TRUE(tickUntil(d, [&] { return second->parent() == nullptr; }, 10));
    EXPECT_EQ(second->screen(), nullptr);
    EXPECT_EQ(p.overlay->active(), 0);
}

TEST_F(FeedbackTest, TwoStartsInOneTickAreBothWatchedAndRemoved) {
    auto& p = openPage();
    fixR(0.0);
    ASSERT_TRUE(d.click("hit"));
    // No tick comes between the clicks, so the second start replaces ld before the first movie has
    // loaded. Both must be watched through their own loaders, or the first would stay on the page
    // and active() would not return to 0.
    ASSERT_TRUE(d.click("hit"));
    auto second = p.overlay->ld;
    EXPECT_EQ(p.overlay->active(), 2);
    ASSERT_TRUE(tickUntil(d, [&] { return p.overlay->active() == 0; }, 10));
    EXPECT_EQ(second->screen(), nullptr);
    EXPECT_EQ(d.overlay(), "none");
}

TEST_F(FeedbackTest, LeavingDuringAnOverlayEndsItWithThePage) {
    auto& p = openPage();
    // Picks dui3, whose sound is still going when the page is left.
    fixR(0.6);
    ASSERT_TRUE(d.click("da"));
    ASSERT_TRUE(tickUntil(d, [&] { return d.overlay() == "dui"; }));
    auto l = p.overlay->ld;
    // Keeps hold of the movie's screen so that alive() can be asked after the unload.
    auto movie = l->screen();
    ASSERT_TRUE(d.playing("ding"));
    ASSERT_TRUE(d.click("_back"));
    EXPECT_EQ(d.overlay(), "dui");  // plays on until the menu has loaded
    EXPECT_TRUE(movie->alive());
    EXPECT_TRUE(d.playing("ding"));
    // The click on "_back" only requested the menu; this tick completes its load, and the page
    // goes together with its overlay, movie and sound.
    d.tickOnce();
    EXPECT_EQ(d.currentScreen()->path(), "menu/lession1/caidan");
    EXPECT_FALSE(movie->alive());
    EXPECT_FALSE(d.playing("ding"));
    EXPECT_EQ(l->screen(), nullptr);
}

TEST_F(FeedbackTest, AMovieThatNeverLoadsLeavesTheAnswerButtonLocked) {
    auto& p = openPage();
    // Replaces the list of right-answer movies with one path that has no screen behind it.
    p.overlay->dui = {"menu/nothing"};
    d.takeTraces();
    ASSERT_TRUE(d.click("da"));
    d.wait(500);
    EXPECT_TRUE(d.sawTrace("menu/nothing"));
    EXPECT_TRUE(p.frame->answerLocked());
    // The count falls on removal, and removal waits for a last frame that a movie which failed to
    // load cannot reach. The lock stays for the same reason.
    EXPECT_EQ(p.overlay->active(), 1);
    EXPECT_EQ(p.overlay->ld->parent(), d.currentScreen()->root());  // the empty loader stays
    ASSERT_TRUE(d.click("_back"));  // the page still works
    ASSERT_TRUE(tickUntil(d, [&] { return d.currentScreen()->path() == "menu/lession1/caidan"; }));
}

TEST_F(FeedbackTest, Variants) {
    struct Case {
        const char* name;
        bool registerCom, unlockOnRemove, attachAfterStart;
        bool removed, unlocked;
        int afterRemove;
    };
    // The second case shows that unlocking hangs on removal: the option is on, yet the button
    // stays locked because nothing takes the overlay off. In the third the overlay goes and
    // afterRemove runs, but the lock remains.
    const Case cases[] = {
        {"the judge attaches com itself", false, true, true, true, true, 1},
        {"com never attached", false, true, false, false, false, 0},
        {"removal leaves the answer button alone", true, false, false, true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int extra = 0;
        // Declared before the tweak and filled in after the page has opened. The judge callback
        // reads it by reference and runs at the click on "da", when it is already set.
        FixturePage* page = nullptr;
        // Overwrites the tweak of the previous case, so it has to come before the driver opens the
        // page.
        FixturePage::tweaks()["menu/lession1/tiandi1"] = [&](fixture::PageSetup& s) {
            s.feedback.registerCom = c.registerCom;
            s.feedback.unlockOnRemove = c.unlockOnRemove;
            s.feedback.afterRemove = [&] { ++extra; };
            if (c.attachAfterStart) {
                s.frame.onJudge = [&] {
                    page->overlay->duiFun();
                    page->overlay->attachCom();
                };
            }
        };
        Driver dd{fixture::fixtureRoot()};
        fixture::openLessonMenu(dd, 1);
        fixture::openSection(dd, 3);
        page = fixture::page(dd);
        dd.stage().setRandomSource([] { return 0.0; });
        ASSERT_TRUE(dd.click("da"));
        auto l = page->overlay->ld;
        // Far longer than the four-frame movie needs, so an overlay still there afterwards is
        // there to stay.
        dd.wait(1000);
        EXPECT_EQ(l->parent() == nullptr, c.removed);
        EXPECT_EQ(!page->frame->answerLocked(), c.unlocked);
        EXPECT_EQ(extra, c.afterRemove);
    }
}

}  // namespace

namespace {

// The generated feedback movies keep the overlay's contract: they play to a last frame, and the
// wrong-answer movies carry a `wrong` clip that leaves at its frame 82.
TEST(RealFeedbackMovies, PlayToTheirLastFrameAndTheWrongClipLeaves) {
    fixture::registerAll();
    // Without generated content the test is skipped and does not count as a failure.
    if (!fixture::haveContent()) GTEST_SKIP() << "no generated content in " << fixture::contentRoot();
    for (const char* path : {"menu/dui1", "menu/dui2", "menu/dui3", "menu/dui4", "menu/cuo1", "menu/cuo2"}) {
        SCOPED_TRACE(path);
        Driver d{fixture::contentRoot()};
        ASSERT_TRUE(d.startScreen(path));
        // The movie runs as the main screen here, with no overlay around it to take it away at its
        // last frame.
        auto movie = d.stage().mainScreen()->root();
        bool wrongMovie = std::string(path).find("cuo") != std::string::npos;
        // Owning the clip lets the test read its frame and parent after it has left the movie.
        std::shared_ptr<rt::Clip> w;
        // Looks at direct children on the starting frame only, so the clip must be placed on the
        // main timeline from there.
        for (auto& ch : movie->children())
            if (ch->kind() == rt::Node::Kind::Clip && ch->name() == "wrong")
                w = std::static_pointer_cast<rt::Clip>(ch);
        if (wrongMovie) {
            ASSERT_NE(w, nullptr) << "no wrong clip on the main timeline";
            EXPECT_EQ(w->frameCount(), 82);
            ASSERT_TRUE(tickUntil(d, [&] { return w->currentFrame() == 82; }, 200));
            EXPECT_EQ(w->parent(), nullptr);
        }
        // For the wrong-answer movies this goes on from where the clip left, so it also shows that
        // the main timeline keeps playing to its end.
        EXPECT_TRUE(tickUntil(d, [&] { return movie->currentFrame() == movie->frameCount(); }, 400));
    }
}

}  // namespace
