// End to end on the generated content: every scene page and first classroom page of the tables
// opened through the shell and clicked through by hand, the way a teacher walks it.
#include <gtest/gtest.h>

#include "pages/presentation/tables/classroom_table.h"
#include "tests/pages/presentation_support.h"

namespace {

using namespace presentation_tests;
using presentation::PresentationRow;

// A node counts as inside itself, and a null start gives false. The click test relies on the
// upward walk: a hit on a child shape deep in a control still counts as a hit on that control.
bool inside(const rt::Node* n, const rt::Node* ancestor) {
    for (; n; n = n->parent().get())
        if (n == ancestor) return true;
    return false;
}

// Each case gets a fresh Driver, so clicks made for one row cannot leak into another. A fatal
// failure in SetUp makes gtest skip the test body, which may therefore assume the page is open.
class PresentationE2E : public ::testing::TestWithParam<const PresentationRow*> {
protected:
    void SetUp() override {
        row = GetParam();
        ASSERT_TRUE(openPage(d, row->lesson, row->page)) << currentPath(d);
    }
    driver::Driver d{contentRoot, 7};
    const PresentationRow* row = nullptr;
};

TEST_P(PresentationE2E, EveryControlIsInPlaceAndAnswersByHand) {
    const bool scene = row->page == "mofa";
    EXPECT_TRUE(d.playing("title_sond")) << "the title sound starts at entry";
    d.click("title_btn");
    EXPECT_FALSE(d.playing("title_sond")) << "the title button cuts the title sound off";
    EXPECT_EQ(pageChannel(d), scene ? "s_qj1" : "s_r1");
    d.click("title_btn");
    EXPECT_EQ(pageChannel(d), "");
    EXPECT_EQ(d.node("restart") != nullptr, presentation::hasRestart(*row));
    EXPECT_EQ(d.node("da"), nullptr) << "nothing on the page is judged";
    ticks(d, 24);  // every control is in place within the first second
    // The clicks add up on one page, so a control hidden by an earlier click fails the visible()
    // check and is passed over. The ticks after each click let its effect run before the next
    // control is examined.
    for (const auto& name : presentation::controlsOf(*row)) {
        auto n = d.node(name);
        ASSERT_TRUE(n) << name;
        if (!n->visible() || !n->takesPointer() || !n->hasAnyListener()) continue;  // pictures the buttons drive
        rt::Rect b = n->bounds();
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= 1920 && b.y + b.h <= 1080) << name << " lies off the stage";
        rt::Point p = b.centre();
        auto hit = d.stage().hitTarget(p);
        EXPECT_TRUE(hit && inside(hit.get(), n.get())) << name << " is covered at its centre by " << (hit ? hit->name() : "nothing");
        d.click(name);
        ticks(d, 12);
    }
    if (presentation::hasRestart(*row)) {
        d.click("restart");
        ticks(d, 2);
    }
    // The two clicks at the start left the title button off, so this one turns it on (frame 2 with
    // narration) and the next returns it to frame 1.
    d.click("title_btn");
    EXPECT_EQ(frameOf(d, "title_btn"), 2);
    EXPECT_TRUE(d.playing(scene ? "s_qj1" : "s_r1"));
    d.click("title_btn");
    EXPECT_EQ(frameOf(d, "title_btn"), 1);
    // gtest evaluates the streamed message only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults(d).empty()) << faults(d).front();
    // Leaving the page has to come last, since the checks above read its nodes.
    if (!scene) {
        d.click("g2");
        d.wait(400);
        EXPECT_EQ(currentPath(d), "menu/lession" + std::to_string(row->lesson) + "/ketang2");
    } else {
        d.click("_back");
        d.wait(400);
        EXPECT_EQ(currentPath(d), "menu/lession" + std::to_string(row->lesson) + "/caidan");
    }
}

// Walks the tree depth first and appends to out. Single-frame clips are left out because they have
// no second frame to move to. The two casts are independent, so a resting clip that holds children
// still has them searched.
void movingClips(const rt::Node& n, std::vector<std::string>& out) {
    if (auto c = dynamic_cast<const rt::Clip*>(&n); c && c->playing() && c->frameCount() > 1)
        out.push_back(n.name().empty() ? c->symbolName() : n.name());
    if (auto c = dynamic_cast<const rt::Container*>(&n))
        for (const auto& ch : c->children()) movingClips(*ch, out);
}

TEST_P(PresentationE2E, NothingMovesOnAPageAtRest) {
    d.wait(10000);
    std::vector<std::string> moving;
    movingClips(*d.currentScreen()->root(), moving);
    EXPECT_TRUE(moving.empty()) << moving.size() << " clips still play, the first " << moving.front();
}

// The loop variable must stay a reference: the address of a copy would dangle after its iteration.
std::vector<const PresentationRow*> allRows() {
    std::vector<const PresentationRow*> out;
    for (const auto& r : presentation::presentationPages()) out.push_back(&r);
    return out;
}

// gtest accepts only letters, digits and underscores in these names and wants them unique, so page
// names must fit that and a lesson and page pair may occur just once.
INSTANTIATE_TEST_SUITE_P(Pages, PresentationE2E, ::testing::ValuesIn(allRows()), [](const auto& info) {
    return "lesson" + std::to_string(info.param->lesson) + "_" + info.param->page;
});

TEST(PresentationTables, EveryLessonHasAScenePageAndAllButOneAClassroomPage) {
    for (int lesson = 1; lesson <= 24; ++lesson) {
        EXPECT_TRUE(presentation::findPresentationPage(lesson, "mofa")) << lesson;
        // Both sides are booleans, so this also fails if lesson 23 does gain a classroom page.
        EXPECT_EQ(presentation::findPresentationPage(lesson, "ketang1") != nullptr, lesson != 23) << lesson;
    }
}

}  // namespace
