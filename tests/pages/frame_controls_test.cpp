// The page frame's controls on every generated lesson page, opened through the shell: a control
// looks pressable exactly when the running page gave it a handler, the classroom pages place no
// page button but the one that leads to the other classroom page, and the title button writes
// "aa" where its page says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "shell/page_id.h"
#include "tests/pages/page_support.h"

namespace {

namespace fs = std::filesystem;
using namespace page_tests;

const std::string contentRoot = CONTENT_DIR;

struct LessonPage {
    int lesson = 0;
    std::string page;
};
void PrintTo(const LessonPage& p, std::ostream* os) { *os << lessonPath(p.lesson, p.page); }

// Every lesson page the generator wrote: scene, classroom, exercise and practice pages.
std::vector<LessonPage> generatedPages() {
    std::vector<LessonPage> out;
    const std::regex pageName("mofa|ketang[12]|tiandi[1-9]|lian1");
    for (int lesson = 1; lesson <= 24; ++lesson) {
        fs::path dir = fs::path(contentRoot) / ("menu/lession" + std::to_string(lesson));
        if (!fs::is_directory(dir)) continue;
        std::set<std::string> pages;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json" && std::regex_match(e.path().stem().string(), pageName))
                pages.insert(e.path().stem().string());
        for (const auto& p : pages) out.push_back({lesson, p});
    }
    return out;
}

bool isPageButton(const std::string& name) { return std::regex_match(name, std::regex("g[0-9]+")); }

// The frame's controls the page places: da, restart and the page buttons g<N>.
std::vector<rt::NodePtr> frameControls(driver::Driver& d) {
    std::vector<rt::NodePtr> out;
    for (const auto& n : d.currentScreen()->root()->children())
        if (n->name() == "da" || n->name() == "restart" || isPageButton(n->name())) out.push_back(n);
    return out;
}

// A button that changes under the pointer (a hover or a pressed state of its own) looks pressable.
bool looksPressable(driver::Driver& d, const rt::Node& n) {
    const rt::SymbolDef* s = d.currentScreen()->def().symbol(n.symbolName());
    if (!s || s->kind != rt::SymbolDef::Button) return false;
    const rt::ButtonDef& b = s->button;
    auto own = [&](const std::string& state) { return !state.empty() && state != b.up; };
    return own(b.over) || own(b.down);
}

class FrameControls : public ::testing::TestWithParam<LessonPage> {
protected:
    void SetUp() override {
        if (!fs::exists(contentRoot + "/menu/lession1")) GTEST_SKIP() << "no generated content";
        ASSERT_TRUE(openPage(d, GetParam().lesson, GetParam().page)) << currentPath(d);
    }
    driver::Driver d{contentRoot, 5};
};

TEST_P(FrameControls, LookPressableExactlyWhenThePageGaveThemAHandler) {
    for (const auto& n : frameControls(d)) {
        const rt::SymbolDef* s = d.currentScreen()->def().symbol(n->symbolName());
        ASSERT_TRUE(s && s->kind == rt::SymbolDef::Button) << n->name() << " is a button";
        EXPECT_EQ(looksPressable(d, *n), n->hasAnyListener())
            << n->name() << (n->hasAnyListener() ? " has a handler but looks inactive"
                                                 : " has no handler but looks pressable");
    }
}

TEST_P(FrameControls, TheTitleButtonWritesAaWhenItStartsTheNarrationWhereItsPageSaysSo) {
    const std::set<std::pair<int, std::string>> saying = {{1, "tiandi2"}, {10, "tiandi2"}, {21, "tiandi2"}};
    const bool says = saying.contains({GetParam().lesson, GetParam().page});
    auto aas = [&] {
        auto t = d.takeTraces();
        return std::count(t.begin(), t.end(), std::string("aa"));
    };
    aas();
    ASSERT_TRUE(d.click("title_btn"));
    EXPECT_TRUE(d.playing(shell::narrationSymbol(*shell::pageKindOf(GetParam().page)))) << "the press starts the narration";
    EXPECT_EQ(aas(), says ? 1 : 0) << "on starting the narration";
    ASSERT_TRUE(d.click("title_btn"));
    EXPECT_EQ(aas(), 0) << "on stopping it";
    ASSERT_TRUE(d.click("title_btn"));
    EXPECT_EQ(aas(), says ? 1 : 0) << "on starting it again";
}

std::string testName(const ::testing::TestParamInfo<LessonPage>& info) {
    return "lesson" + std::to_string(info.param.lesson) + "_" + info.param.page;
}

INSTANTIATE_TEST_SUITE_P(Pages, FrameControls, ::testing::ValuesIn(generatedPages()), testName);

using ClassroomFrame = FrameControls;

TEST_P(ClassroomFrame, HoldsNoPageButtonButTheOneToTheOtherClassroomPage) {
    const std::string& page = GetParam().page;
    std::set<std::string> buttons;
    for (const auto& n : d.currentScreen()->root()->children())
        if (isPageButton(n->name())) buttons.insert(n->name());
    EXPECT_EQ(buttons, std::set<std::string>{page == "ketang1" ? "g2" : "g1"});
}

std::vector<LessonPage> classroomPages() {
    std::vector<LessonPage> out;
    for (const auto& p : generatedPages())
        if (p.page.rfind("ketang", 0) == 0) out.push_back(p);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, ClassroomFrame, ::testing::ValuesIn(classroomPages()), testName);

}  // namespace
