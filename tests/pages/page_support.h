#pragma once
// Helpers for every page test: open a lesson page through the shell, reach its behaviour, and work
// it the way a child does (drag, judge, wait for the overlay).
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "app/behaviours.h"
#include "runtime/stage.h"
#include "tools/driver/driver.h"

namespace page_tests {

// Starts the shell (once per driver) and opens a page of a lesson (mofa, ketang1, ketang2, tiandi<N>,
// lian1) through the shell's own loading operations.
inline bool openPage(driver::Driver& d, int lesson, const std::string& page) {
    app::registerAllBehaviours();
    if (!d.stage().mainScreen()) {
        if (!d.startShell()) return false;
        d.wait(2500);  // logo, then the cover
    }
    auto* sh = d.stage().mainScreen() ? d.stage().mainScreen()->behaviour() : nullptr;
    if (!sh) return false;
    sh->setField("lessionNum", lesson);
    if (page == "lian1") {
        sh->call("lianLoader");
    } else if (page == "mofa") {
        sh->setField("neirongIndex", 1);
        sh->call("neirongLoader");
    } else if (page.rfind("ketang", 0) == 0) {
        sh->setField("ketangID", std::stoi(page.substr(6)));
        sh->call("ketangLoader");
    } else {
        sh->setField("tiandiID", std::stoi(page.substr(6)));
        sh->call("tiandiLoader");
    }
    for (int i = 0; i < 10 && d.loadPending(); ++i) d.tickOnce();
    auto cur = d.currentScreen();
    bool ok = cur && cur->path() == "menu/lession" + std::to_string(lesson) + "/" + page;
    if (!ok)
        for (const auto& t : d.traces()) std::cerr << "trace: " << t << "\n";
    return ok;
}

inline std::string currentPath(driver::Driver& d) {
    auto s = d.currentScreen();
    return s ? s->path() : "";
}

template <class T>
T* pageOf(driver::Driver& d) {
    auto s = d.currentScreen();
    return s ? dynamic_cast<T*>(s->behaviour()) : nullptr;
}

// Presses a control, moves to a stage point in steps with frame ticks, releases there.
inline void dragTo(driver::Driver& d, const std::string& from, double x, double y) {
    auto n = d.node(from);
    ASSERT_TRUE(n) << from;
    rt::Point p = n->bounds().centre();
    d.pressAt(p.x, p.y);
    for (int i = 1; i <= 4; ++i) {
        d.move(p.x + (x - p.x) * i / 4, p.y + (y - p.y) * i / 4);
        d.tickOnce();
    }
    d.releaseAt(x, y);
    d.tickOnce();
}

inline rt::Point originOf(const rt::NodePtr& n) { return n->localToGlobal({0, 0}); }

// Judges and lets the overlay load; returns "dui", "cuo" or "none".
inline std::string judge(driver::Driver& d) {
    d.click("da");
    d.tickOnce();
    d.tickOnce();
    return d.overlay();
}

// Lets every overlay play to its end.
inline void waitOverlayGone(driver::Driver& d) {
    for (int i = 0; i < 200 && d.overlay() != "none"; ++i) d.tickOnce();
}

}  // namespace page_tests
