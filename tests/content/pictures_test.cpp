// The pictures read as a child reads them: a solid looks like the shape its page names, what goes
// away is crossed out among the things it leaves, the signs of a written sentence stand evenly
// spaced, and a clip that answers the title button keeps clear of the picture the page asks about.
// Each is checked on the generated pages as the runtime draws them.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/behaviours.h"
#include "pages/combined/tables/circling_table.h"
#include "pages/tiles/tables/tile_table.h"
#include "runtime/render/renderer.h"
#include "runtime/screen.h"
#include "tests/content/layout_check.h"
#include "tools/driver/driver.h"

namespace {

using layout::Item;

const rt::Rect kStage = rt::Rect::of(0, 0, 1920, 1080);

class Pictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app::registerAllBehaviours(); }
    driver::Driver d{CONTENT_DIR, 5};
    std::vector<Item> drawn(const std::string& instance) {
        auto n = d.node(instance);
        EXPECT_TRUE(n) << instance;
        return n ? layout::drawnItems(*n, kStage) : std::vector<Item>{};
    }
};

bool isCross(const Item& i) { return i.kind == Item::Kind::Shape && i.name.find("<cross_") != std::string::npos; }

// The things (colour-emoji pictures) among the items within `area`, and how many of them a cross
// lies on; crosses on no thing count apart.
struct Things {
    int all = 0, crossed = 0, strayCrosses = 0;
};
Things things(const std::vector<Item>& items, const rt::Rect& area = kStage) {
    Things out;
    std::vector<rt::Rect> pics;
    for (const auto& i : items)
        if (i.kind == Item::Kind::Picture && area.contains(i.rect.centre())) pics.push_back(i.rect);
    out.all = int(pics.size());
    std::vector<bool> hit(pics.size());
    for (const auto& i : items) {
        if (!isCross(i) || !area.contains(i.rect.centre())) continue;
        auto on = std::find_if(pics.begin(), pics.end(), [&](const rt::Rect& p) { return p.contains(i.rect.centre()); });
        if (on == pics.end()) ++out.strayCrosses;
        else hit[size_t(on - pics.begin())] = true;
    }
    out.crossed = int(std::count(hit.begin(), hit.end(), true));
    return out;
}

}  // namespace

// Lesson 9's shapes page: a cuboid is plainly longer than it is high and a cube about as long as
// high, so that neither is taken for the other (a box drawn nearly as a cube beside the die is).
TEST_F(Pictures, SolidsReadAsTheShapesTheyAreSortedUnder) {
    const std::map<std::string, std::pair<double, double>> ratio = {{"长方体", {1.4, 10}}, {"正方体", {0.8, 1.25}}};
    ASSERT_TRUE(d.startScreen("menu/lession9/lian1"));
    d.wait(1000);
    int judged = 0;
    for (int k = 0; d.node("btn" + std::to_string(k)); ++k) {
        std::string item = "btn" + std::to_string(k), shape = d.textOf(item);
        auto want = ratio.find(shape);
        if (want == ratio.end()) continue;
        rt::Rect pic;
        for (const auto& i : drawn(item))
            if (i.name.find("_plate>") == std::string::npos) pic.unite(i.rect);
        ASSERT_TRUE(pic.valid) << item;
        double r = pic.w / pic.h;
        EXPECT_GE(r, want->second.first) << item << " (" << shape << ") is drawn " << pic.w << " x " << pic.h;
        EXPECT_LE(r, want->second.second) << item << " (" << shape << ") is drawn " << pic.w << " x " << pic.h;
        ++judged;
    }
    EXPECT_GE(judged, 2) << "the page sorts a cuboid and a cube";
}

// A page of birds that come and go: each sentence's board shows the birds there at first and those
// that came, and of them as many crossed out as went; a crossed-out group beside the others would
// be counted as more birds.
TEST_F(Pictures, BirdsThatGoAreCrossedOutAmongTheBirdsTheyLeave) {
    int pages = 0;
    for (const auto& row : tiles::tilePages()) {
        if (row.task != tiles::Task::Mixed) continue;
        std::string path = "menu/lession" + std::to_string(row.lesson) + "/" + row.page;
        ASSERT_TRUE(d.startScreen(path)) << path;
        d.wait(1000);
        auto items = layout::drawnItems(*d.currentScreen()->root(), kStage);
        // the sentences' boards, left to right: the panels with birds on them
        std::vector<rt::Rect> boards;
        for (const auto& i : items)
            if (i.kind == Item::Kind::Panel && things(items, i.rect).all > 0) boards.push_back(i.rect);
        std::sort(boards.begin(), boards.end(), [](const rt::Rect& a, const rt::Rect& b) { return a.x < b.x; });
        ASSERT_EQ(boards.size(), row.given.size()) << path;
        for (size_t t = 0; t < boards.size(); ++t) {
            int came = 0, went = 0;
            for (int op = 0; op < 2; ++op) {
                int n = std::stoi(row.answer[5 * t + 2 * size_t(op) + 1]);
                (row.answer[5 * t + 2 * size_t(op)] == "+" ? came : went) += n;
            }
            Things seen = things(items, boards[t]);
            std::string at = path + " sentence " + std::to_string(t + 1);
            EXPECT_EQ(seen.all, row.given[t] + came) << at << ": the birds there and those that came";
            EXPECT_EQ(seen.crossed, went) << at << ": crossed out, those that went";
            EXPECT_EQ(seen.strayCrosses, 0) << at;
        }
        ++pages;
    }
    EXPECT_GE(pages, 2);
}

// The teaching pictures of things that go away end on the whole, what went crossed out in it and
// the rest as they were: the child sees every number of the sentence shown with them.
TEST_F(Pictures, WhatGoesAwayEndsCrossedOutInTheWhole) {
    struct Case {
        std::string path;
        std::vector<std::string> clicks;  // each followed by three seconds
        std::string picture;
        int whole, gone;
    };
    const Case cases[] = {
        {"menu/lession7/mofa", {"bang"}, "bang", 5, 2},
        {"menu/lession7/ketang1", {"a1"}, "b1", 5, 2},
        {"menu/lession7/ketang1", {"a2"}, "b2", 4, 1},
        {"menu/lession16/mofa", {"a2"}, "mc", 5, 2},
        {"menu/lession16/ketang1", {"a2"}, "b2", 5, 2},
        {"menu/lession18/mofa", {"btnT0", "btnT1"}, "mc", 7, 3},
        {"menu/lession18/ketang1", {"btnT1"}, "mc1", 6, 3},
    };
    for (const auto& c : cases) {
        std::string at = c.path + " " + c.picture;
        ASSERT_TRUE(d.startScreen(c.path)) << at;
        d.wait(1500);
        for (const auto& b : c.clicks) {
            ASSERT_TRUE(d.click(b)) << at << ": " << b;
            d.wait(3000);
        }
        Things seen = things(drawn(c.picture));
        EXPECT_EQ(seen.all, c.whole) << at;
        EXPECT_EQ(seen.crossed, c.gone) << at;
        EXPECT_EQ(seen.strayCrosses, 0) << at;
    }
}

// Lesson 23's practice page writes its sums out ("16 − 3 ="): the gaps on either side of each sign
// are alike, as a child reads a sentence, whatever the numbers' widths. Measured on the drawn
// pixels: the ink's columns left of each slot fall into one run per glyph.
TEST_F(Pictures, SignsOfAWrittenSumStandEvenlySpaced) {
    const auto& row = combined::circlingPage();
    ASSERT_TRUE(d.startScreen("menu/lession" + std::to_string(row.lesson) + "/" + row.page));
    d.wait(1000);
    const int w = 1920, h = 1080;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surf);
    rt::renderStage(cr, d.stage(), w, h);
    cairo_destroy(cr);
    cairo_surface_flush(surf);
    const unsigned char* px = cairo_image_surface_get_data(surf);
    const int stride = cairo_image_surface_get_stride(surf);
    auto dark = [&](int x, int y) {  // the navy ink of the numbers and signs
        const unsigned char* p = px + y * stride + x * 4;
        return 0.114 * p[0] + 0.587 * p[1] + 0.299 * p[2] < 140;
    };
    for (size_t i = 0; i < row.sums.size(); ++i) {
        std::string at = "sum " + std::to_string(i + 1);
        auto slot = d.node("sa" + std::to_string(i));
        ASSERT_TRUE(slot) << at;
        rt::Rect b = slot->bounds();
        int x0 = int(b.x) - 300, x1 = int(b.x) - 2, y0 = int(b.centre().y) - 40, y1 = int(b.centre().y) + 40;
        std::vector<std::pair<int, int>> runs;  // the ink's column runs, left to right
        for (int x = x0; x < x1; ++x) {
            bool ink = false;
            for (int y = y0; y < y1 && !ink; ++y) ink = dark(x, y);
            if (!ink) continue;
            if (!runs.empty() && runs.back().second == x - 1) runs.back().second = x;
            else runs.push_back({x, x});
        }
        const combined::TakeAway& s = row.sums[i];
        const size_t a = std::to_string(s.all).size(), c = std::to_string(s.away).size();
        ASSERT_EQ(runs.size(), a + c + 2) << at << ": one run per glyph of " << s.all << " − " << s.away << " =";
        auto gapAfter = [&](size_t k) { return runs[k + 1].first - runs[k].second; };
        std::vector<int> gaps{gapAfter(a - 1), gapAfter(a), gapAfter(a + c)};  // around the minus, before the equals
        int lo = *std::min_element(gaps.begin(), gaps.end()), hi = *std::max_element(gaps.begin(), gaps.end());
        EXPECT_GE(lo, 8) << at;
        EXPECT_LE(hi, lo * 1.4) << at << ": gaps " << gaps[0] << ", " << gaps[1] << ", " << gaps[2];
    }
    cairo_surface_destroy(surf);
}

// Lesson 7's practice page asks how many things its panel holds; the clip that answers the title
// button's narration draws nothing at rest, and once the narration has ended it stands well clear
// of every panel, so that nobody counts it.
TEST_F(Pictures, TheNarrationEndClipStandsClearOfThePicture) {
    ASSERT_TRUE(d.startScreen("menu/lession7/lian1"));
    d.wait(1000);
    EXPECT_TRUE(drawn("mc1").empty()) << "mc1 draws something at rest";
    auto mc1 = std::dynamic_pointer_cast<rt::Clip>(d.node("mc1"));
    ASSERT_TRUE(mc1);
    mc1->playFrom(2);  // as the narration's end does
    d.wait(3000);
    rt::Rect clip;
    for (const auto& i : drawn("mc1")) clip.unite(i.rect);
    ASSERT_TRUE(clip.valid) << "mc1 shows nothing once sent on";
    for (const auto& i : layout::drawnItems(*d.currentScreen()->root(), kStage)) {
        if (i.kind != Item::Kind::Panel || i.name.find("mc1/") == 0) continue;
        double gapX = std::max(i.rect.x - clip.right(), clip.x - i.rect.right());
        double gapY = std::max(i.rect.y - clip.bottom(), clip.y - i.rect.bottom());
        EXPECT_GE(std::max(gapX, gapY), 100) << "mc1 stands beside " << i.name;
    }
}
