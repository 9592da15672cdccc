// Drag pages on bad content: a page without a table row, or one whose content lacks some of its
// controls, names what is wrong on the debug output and takes the pointer without crashing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/pages/page_support.h"
#include "tests/pages/scratch_content.h"

namespace {

namespace fs = std::filesystem;
// The tests look here for generated pages and hand it to ScratchContent as the source; each driver
// then runs on the scratch root instead.
const fs::path contentRoot = CONTENT_DIR;

using page_tests::ScratchContent;
using page_tests::traced;

// Works the page with the pointer: a release before any press, then a drag of `item` and `da`.
void workIt(driver::Driver& d, const std::string& item) {
    // An item absent from the page skips the drag, since taking its bounds would dereference null;
    // the button clicks below still run.
    if (d.node(item)) {
        // This has to come before pressAt, while the page has no item in hand.
        d.release(item);
        d.tickOnce();
        rt::Point p = d.node(item)->bounds().centre();
        d.pressAt(p.x, p.y);
        // y grows downwards, so the drag goes right and up: a centre at (400, 500) ends at (700,
        // 200).
        d.move(p.x + 300, p.y - 300);
        d.tickOnce();
        d.releaseAt(p.x + 300, p.y - 300);
        d.tickOnce();
    }
    // The result is not checked, because a case may have dropped this very control.
    d.click("da");
    d.click("restart");
    d.wait(200);
}

TEST(DragBadInput, APageWithoutARowStaysInertAndSaysSo) {
    struct Case {
        std::string from, item;
    } cases[] = {{"menu/lession1/tiandi1", "a1"},  {"menu/lession13/lian1", "a1"}, {"menu/lession5/lian1", "a1"},
                 {"menu/lession2/tiandi4", "a1"},  {"menu/lession19/tiandi4", "a0"}, {"menu/lession2/lian1", "btn0"}};
    for (const auto& c : cases) {
        if (!fs::exists(contentRoot / (c.from + ".json"))) continue;
        // Keeps the page name and changes only the lesson: "menu/lession1/tiandi1" becomes
        // "menu/lession90/tiandi1".
        const std::string to = "menu/lession90" + c.from.substr(c.from.rfind('/'));
        ScratchContent sc(contentRoot, c.from, to);
        ASSERT_TRUE(sc.ok) << c.from;
        app::registerAllBehaviours();
        driver::Driver d(sc.root.string(), 3);
        ASSERT_TRUE(d.startScreen(to)) << to;
        d.tickOnce();
        // Checked before the pointer is used, so the message must come from starting the page.
        EXPECT_TRUE(traced(d, "stays inert")) << c.from;
        workIt(d, c.item);
        EXPECT_EQ(d.overlay(), "none") << c.from;
    }
}

TEST(DragBadInput, MissingControlsAreNamedAndTheRestStillWorks) {
    struct Case {
        std::string page;
        std::vector<std::string> drop;
        std::vector<std::string> said;
        std::string item;
    } cases[] = {
        {"menu/lession1/tiandi1", {"b3", "a4"}, {"no hotspot b3", "no item a4"}, "a1"},
        {"menu/lession13/lian1", {"b2", "c5"}, {"no bin b2", "no in-bin picture c5"}, "a5"},
        {"menu/lession2/tiandi4", {"b2"}, {"no region b2"}, "a1"},
        {"menu/lession19/tiandi4", {"b7", "da"}, {"no target b7", "no control da"}, "a0"},
        {"menu/lession3/lian1", {"b2", "a3"}, {"no target b2", "no item a3"}, "a1"},
    };
    for (const auto& c : cases) {
        if (!fs::exists(contentRoot / (c.page + ".json"))) continue;
        // Source and destination are the same path, so the page keeps its lesson and name and
        // differs only by the dropped controls.
        ScratchContent sc(contentRoot, c.page, c.page, c.drop);
        ASSERT_TRUE(sc.ok) << c.page;
        app::registerAllBehaviours();
        driver::Driver d(sc.root.string(), 3);
        ASSERT_TRUE(d.startScreen(c.page)) << c.page << (d.traces().empty() ? "" : d.traces().back());
        d.tickOnce();
        for (const auto& s : c.said) EXPECT_TRUE(traced(d, s)) << c.page << ": " << s;
        // The item is never one of those dropped, so the drag has something to take hold of.
        // Nothing is checked afterwards: getting through without a crash is the test.
        workIt(d, c.item);
    }
}

}  // namespace
