// Every generated screen at rest keeps the layout rules (tests/content/layout_check.h); the check
// itself is shown on a small screen built here with one fault of each kind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/behaviours.h"
#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_scenes.h"
#include "pages/combined/tables/marks_table.h"
#include "tests/content/layout_check.h"
#include "tools/driver/driver.h"

namespace fs = std::filesystem;

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

// The screens a child rests on: all but the feedback movies, which play once over a page and go.
std::vector<std::string> restingScreens() {
    std::vector<std::string> out;
    if (!fs::exists(CONTENT_DIR)) return out;
    for (const auto& e : fs::recursive_directory_iterator(CONTENT_DIR)) {
        if (e.path().extension() != ".json") continue;
        std::string rel = fs::relative(e.path(), CONTENT_DIR).replace_extension().generic_string();
        if (rel.rfind("menu/dui", 0) == 0 || rel.rfind("menu/cuo", 0) == 0) continue;
        out.push_back(rel);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A screen's path as a test's name.
std::string nameOfParam(const ::testing::TestParamInfo<std::string>& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

class Layout : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { app::registerAllBehaviours(); }
};

}  // namespace

TEST_P(Layout, AtRestKeepsTheRules) {
    auto items = layout::restingItems(CONTENT_DIR, GetParam());
    ASSERT_FALSE(items.empty()) << GetParam() << " did not load";
    auto found = layout::faults(items);
    EXPECT_TRUE(found.empty()) << GetParam() << ":" << joined(found);
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, ::testing::ValuesIn(restingScreens()), nameOfParam);

// The props boards as the teacher opens them on the board: the panel open at its top, then scrolled
// a window at a time to its end; the props in the panel keep the same rules as the page.
std::vector<std::string> propsBoards() {
    std::vector<std::string> out;
    for (const auto& p : restingScreens())
        if (p.size() > 8 && p.compare(p.size() - 8, 8, "/ketang2") == 0) out.push_back(p);
    return out;
}

class OpenPanel : public Layout {};

TEST_P(OpenPanel, FromItsTopToItsEndKeepsTheRules) {
    driver::Driver d(CONTENT_DIR);
    ASSERT_TRUE(d.startScreen(GetParam())) << GetParam() << " did not load";
    d.wait(6000);
    ASSERT_TRUE(d.node("panelWin/panelHost")) << "no panel";
    layout::openPanel(d);
    for (int strokes = 0; strokes < 30; ++strokes) {
        SCOPED_TRACE("the panel open and scrolled by " + std::to_string(strokes) + " strokes");
        d.wait(6000);
        auto items = layout::itemsOf(d);
        bool shown = std::any_of(items.begin(), items.end(), [](const layout::Item& i) { return i.name.find("panelHost/btn") != std::string::npos; });
        EXPECT_TRUE(shown) << "no prop of the panel is seen";
        auto found = layout::faults(items);
        EXPECT_TRUE(found.empty()) << GetParam() << ":" << joined(found);
        if (!layout::scrollPanel(d)) {
            EXPECT_GT(strokes, 0) << "the panel did not scroll";
            return;
        }
    }
    ADD_FAILURE() << "the panel never reached its end";
}

INSTANTIATE_TEST_SUITE_P(Boards, OpenPanel, ::testing::ValuesIn(propsBoards()), nameOfParam);

// A place that looks like a tray takes the tool back. The marks pages' pen has none (only the restart
// puts it home), so at rest it lies on the page itself, on no panel that would read as its tray.
TEST(Layout, APenWithoutATrayRestsOnNoPanel) {
    app::registerAllBehaviours();
    for (const auto& row : combined::marksPages()) {
        std::string path = "menu/lession" + std::to_string(row.lesson) + "/" + row.page;
        SCOPED_TRACE(path);
        auto items = layout::restingItems(CONTENT_DIR, path);
        if (items.empty()) GTEST_SKIP() << path << " not generated";
        rt::Rect pen;
        for (const auto& it : items)
            if (it.name.rfind("pen/", 0) == 0) pen.unite(it.rect);
        ASSERT_TRUE(pen.valid) << "the pen is not drawn";
        for (const auto& it : items) {
            if (it.kind != layout::Item::Kind::Panel) continue;
            rt::Rect both = it.rect.intersection(pen);
            EXPECT_FALSE(both.valid && both.w > 3 && both.h > 3) << "the pen lies on " << it.name;
        }
    }
}

// A page with a panel and, around it, one fault of each kind beside items that keep the rules: an
// emoji that an entry animation brings from outside the panel onto it is judged where it rests, an
// edge mark astride the panel's edge is in place, a caption under a cover is not seen.
TEST(LayoutCheck, FindsEachKindOfFaultAndOnlyThose) {
    app::registerAllBehaviours();
    fs::path root = fs::temp_directory_path() / ("content_tests_layout_" + std::to_string(::getpid()));
    fs::remove_all(root);
    {
        namespace k = gen::kit;
        gen::Generator g(root, (root / "no-speech").string());
        gen::Screen s("menu/page");
        k::pageBackground(s);
        gen::Timeline& m = s.main();
        std::string apple = k::emoji(s, "🍎", 80);
        m.add(apple).name("under").at(560, 300);  // beneath the panel's top edge
        m.add(k::board(s, "board", 600, 400)).at(600, 500);  // 300..900 x 300..700
        m.add(apple).name("in").at(600, 500);
        m.add(apple).name("edge").at(900, 500);
        gen::Timeline in(10);
        in.stopAt(10);
        in.add(apple).key(gen::Key(1).at(-150, 0).tween()).key(gen::Key(10).at(0, 0));  // from astride the edge
        m.add(s.clip("comes_in", in)).name("comer").at(450, 600);
        m.add(apple).name("hidden").at(300, 650).hidden();
        gen::Shape sun;
        sun.circle(0, 0, 50).stroke("#7d96bd", 5);
        m.add(s.shape("sun", sun)).at(1300, 500);
        m.add(k::scenes::caption(s, "太阳旁边", 40)).name("cap_over").at(1380, 500);
        gen::Shape card;
        card.rect(-200, -50, 400, 100, 20).fill("#ffffff");
        m.add(s.shape("card", card)).at(1400, 800);
        m.add(k::scenes::caption(s, "写在卡片上", 40)).name("cap_on").at(1400, 800);
        m.add(k::scenes::caption(s, "小字", 20)).name("cap_small").at(1400, 200);
        m.add(k::scenes::caption(s, "看一看", 40)).name("cap_ok").at(600, 380);
        gen::Shape dot;
        dot.circle(0, 0, 12).fill("#ffffff").stroke("#ff7f6e", 5);
        std::string mark = s.shape("mark", dot.role("edge"));
        m.add(mark).name("dot_on").at(900, 600);   // astride the right edge
        m.add(mark).name("dot_off").at(911, 400);  // neither astride the edge nor inside
        // a caption wholly under a cover shows nothing, and is not judged
        m.add(k::scenes::caption(s, "藏起来", 40)).name("cap_covered").at(1000, 900);
        gen::Shape lid;
        lid.rect(-150, -60, 300, 120, 20).fill("#ffae42");
        m.add(s.shape("lid", lid)).at(1000, 900);
        g.write(s);
        std::ostringstream log;
        ASSERT_EQ(g.finish(log), 0) << log.str();
    }
    auto found = layout::faults(layout::restingItems(root.string(), "menu/page"));
    fs::remove_all(root);
    auto has = [&](const std::string& a, const std::string& b) {
        return std::any_of(found.begin(), found.end(), [&](const std::string& l) { return l.find(a) != std::string::npos && l.find(b) != std::string::npos; });
    };
    EXPECT_TRUE(has("edge <", "reaches past the edge of panel <board>")) << joined(found);
    EXPECT_TRUE(has("under <", "lies under panel <board>")) << joined(found);
    EXPECT_TRUE(has("caption cap_over <", "overlaps <sun>")) << joined(found);
    EXPECT_TRUE(has("cap_small <", "below the floor of 32 px")) << joined(found);
    EXPECT_TRUE(has("dot_off <", "sits neither on nor astride the edge of panel <board>")) << joined(found);
    EXPECT_EQ(found.size(), 5u) << joined(found);
}
