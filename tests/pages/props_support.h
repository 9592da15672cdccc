#pragma once
// Helpers for the props board tests: open a lesson's board through the shell, reach its board,
// bring a prop into the panel's window and pull clones off it the way a teacher does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pages/presentation/props/props_page.h"
#include "tests/pages/page_support.h"

namespace props_tests {

using namespace page_tests;

const std::string contentRoot = CONTENT_DIR;

inline presentation::PropsBoard* boardOf(driver::Driver& d) {
    auto* page = pageOf<presentation::PropsPage>(d);
    return page ? page->board() : nullptr;
}

// The panel's visible window on the stage.
inline rt::Rect windowOf(driver::Driver& d) {
    auto w = d.node("panelWin/win");
    return w ? w->bounds() : rt::Rect{};
}

// Scrolls the panel (as its own code would) so that prop k stands in the middle of the window, if
// the scroll range allows; returns the prop's centre on the stage.
inline rt::Point bringIntoView(driver::Driver& d, int k) {
    auto* b = boardOf(d);
    auto prop = b->prop(k);
    rt::Rect win = windowOf(d);
    double y0 = b->panel()->y();
    rt::Rect r = prop->bounds();
    double want = y0 + (win.y + win.h / 2) - (r.y + r.h / 2);
    b->panel()->setY(std::clamp(want, b->row().scrollLimit, 0.0));
    return prop->bounds().centre();
}

// Presses prop k where it shows, pulls the clone to (x, y) over a few frames and lets go there.
inline void pullProp(driver::Driver& d, int k, double x, double y) {
    rt::Point p = bringIntoView(d, k);
    d.pressAt(p.x, p.y);
    d.tickOnce();
    for (int i = 1; i <= 3; ++i) {
        d.move(p.x + (x - p.x) * i / 3, p.y + (y - p.y) * i / 3);
        d.tickOnce();
    }
    d.releaseAt(x, y);
    d.tickOnce();
}

// A free place on the felt board for the i-th clone of a test, clear of the page frame.
inline rt::Point spot(int i) { return {220.0 + (i % 9) * 120.0, 260.0 + (i / 9 % 5) * 120.0}; }

inline bool openBoard(driver::Driver& d, int lesson) {
    if (!openPage(d, lesson, "ketang2")) return false;
    auto* b = boardOf(d);
    if (!b) return false;
    d.click("btnMenu");
    d.tickOnce();
    return !b->isLachu;
}

}  // namespace props_tests
