// The generated menu screens worked through the shell: every lesson menu's four section entries
// are in place and can be hit within the first second, while the entry animation still plays; and
// the page frame's title button, whose lit look stays after the narration has ended, is still.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/stage.h"
#include "shell/shell.h"
#include "tests/pages/page_support.h"
#include "tests/shell/fixture_page.h"

namespace {

using driver::Driver;

struct Card {
    rt::Rect box;
    double x = 0, y = 0, scale = 0, alpha = 0;
};

int mainFrame(Driver& d) {
    auto s = d.currentScreen();
    return s && s->root() ? s->root()->currentFrame() : -1;
}

// Lesson n's menu, freshly loaded through the shell, on its first frame.
void openMenu(Driver& d, shell::Shell& sh, int n) {
    std::string path = "menu/lession" + std::to_string(n) + "/caidan";
    sh.setField("lessionNum", n);
    sh.call("caidanLoader");
    ASSERT_TRUE(fixture::tickUntil(d, [&] { return !d.loadPending(); }, 20)) << path;
    auto s = d.currentScreen();
    ASSERT_TRUE(s && s->path() == path) << path;
}

Card cardOf(Driver& d, int k) {
    auto n = d.node("a" + std::to_string(k));
    if (!n) return {};
    return Card{n->bounds(), n->x(), n->y(), n->scaleX(), n->alpha()};
}

// The generated courseware, started and on its cover.
class LessonMenus : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::registerAll();
        if (!fixture::haveContent()) GTEST_SKIP() << "no generated content";
        ASSERT_TRUE(d.startShell());
        d.wait(2500);
        sh = dynamic_cast<shell::Shell*>(d.stage().mainScreen()->behaviour());
        ASSERT_TRUE(sh);
    }
    Driver d{fixture::contentRoot()};
    shell::Shell* sh = nullptr;
};

TEST_F(LessonMenus, EveryEntryRestsInPlaceAndIsHitOnFrame24) {

    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE("lesson " + std::to_string(n));
        // Where the cards rest once the entry animation has stopped.
        openMenu(d, *sh, n);
        ASSERT_TRUE(fixture::tickUntil(d, [&] {
            auto s = d.currentScreen();
            return s && !s->root()->playing();
        }, 120));
        Card rest[5];
        for (int k = 1; k <= 4; ++k) rest[k] = cardOf(d, k);

        // A fresh copy on frame 24: every card already there, and a press in the middle of its
        // resting place opens its section.
        openMenu(d, *sh, n);
        ASSERT_TRUE(fixture::tickUntil(d, [&] { return mainFrame(d) >= 24; }, 30));
        ASSERT_EQ(mainFrame(d), 24);
        for (int k = 1; k <= 4; ++k) {
            Card now = cardOf(d, k);
            EXPECT_DOUBLE_EQ(now.x, rest[k].x) << "a" << k;
            EXPECT_DOUBLE_EQ(now.y, rest[k].y) << "a" << k;
            EXPECT_DOUBLE_EQ(now.scale, rest[k].scale) << "a" << k;
            EXPECT_DOUBLE_EQ(now.alpha, 1.0) << "a" << k;
        }
        for (int k = 1; k <= 4; ++k) {
            rt::Point c = rest[k].box.centre();
            sh->neirongIndex = 0;
            d.clickAt(c.x, c.y);
            EXPECT_EQ(sh->neirongIndex, k) << "a" << k << " at " << c.x << "," << c.y;
        }
    }
}

TEST_F(LessonMenus, TheScreenBeneathTheLoadingIndicatorStaysLive) {
    openMenu(d, *sh, 1);
    for (int i = 0; i < 100; ++i) d.tickOnce();
    auto card = d.node("a3");
    ASSERT_TRUE(card);
    rt::Rect box = card->bounds();

    // A screen that never loads: the indicator comes up over the whole menu and stays.
    sh->setField("lessionNum", 99);
    sh->call("caidanLoader");
    for (int i = 0; i < 48; ++i) d.tickOnce();
    ASSERT_EQ(d.currentScreen()->path(), "menu/lession1/caidan");
    auto indicator = d.stage().mainScreen()->root()->find("loaderMc");
    ASSERT_TRUE(indicator);
    EXPECT_TRUE(indicator->visible());
    // A press on the card next to the middle, beneath the indicator's plate, still reaches it.
    rt::Point p{box.x + 16, 540};
    ASSERT_TRUE(indicator->bounds().contains(p));
    sh->neirongIndex = 0;
    d.clickAt(p.x, p.y);
    EXPECT_EQ(sh->neirongIndex, 3);
}

TEST(PageFrameLook, TheTitleButtonsLitLookIsStill) {
    fixture::registerAll();
    if (!fixture::haveContent()) GTEST_SKIP() << "no generated content";
    Driver d{fixture::contentRoot()};
    ASSERT_TRUE(page_tests::openPage(d, 12, "tiandi3"));
    for (int i = 0; i < 48; ++i) d.tickOnce();  // whatever the page does when it opens
    ASSERT_TRUE(d.click("title_btn"));
    d.tickOnce();
    auto tb = std::dynamic_pointer_cast<rt::Clip>(d.node("title_btn"));
    ASSERT_TRUE(tb);
    ASSERT_EQ(tb->currentFrame(), 2);
    ASSERT_TRUE(d.playing("sond"));
    for (int i = 0; i < 24 * 20 && d.playing("sond"); ++i) d.tickOnce();  // to the narration's end
    EXPECT_FALSE(d.playing("sond"));
    for (int i = 0; i < 48; ++i) d.tickOnce();
    EXPECT_EQ(tb->currentFrame(), 2);
    // Nothing on the page plays: no clip of more than one frame runs, the button's own neither.
    std::function<void(const rt::Node&, const std::string&)> still = [&](const rt::Node& n, const std::string& path) {
        std::string here = path + "/" + n.name();
        if (auto c = dynamic_cast<const rt::Clip*>(&n)) {
            EXPECT_FALSE(c->playing() && c->frameCount() > 1) << here << " plays on frame " << c->currentFrame();
        }
        if (auto k = dynamic_cast<const rt::Container*>(&n))
            for (const auto& child : k->children()) still(*child, here);
    };
    still(*d.currentScreen()->root(), "");
}

}  // namespace
