#pragma once
// Helpers for every page test: open a lesson page through the shell, reach its behaviour, and work
// it the way a child does (drag, judge, wait for the overlay).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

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

// A copy of the source tile labelled `label` (tiles a0.. carry `labels` in order) dropped on the
// centre of slot sa<slot>.
inline void dropTile(driver::Driver& d, const std::vector<std::string>& labels, const std::string& label, int slot) {
    auto it = std::find(labels.begin(), labels.end(), label);
    ASSERT_NE(it, labels.end()) << label;
    rt::Point c = d.node("sa" + std::to_string(slot))->bounds().centre();
    dragTo(d, "a" + std::to_string(it - labels.begin()), c.x, c.y);
}

// Slots sa0.. filled in order with `answers`; an empty answer leaves its slot empty.
inline void fillRow(driver::Driver& d, const std::vector<std::string>& labels, const std::vector<std::string>& answers) {
    for (size_t i = 0; i < answers.size(); ++i)
        if (!answers[i].empty()) dropTile(d, labels, answers[i], int(i));
}

// Lets every overlay play to its end.
inline void waitOverlayGone(driver::Driver& d) {
    for (int i = 0; i < 200 && d.overlay() != "none"; ++i) d.tickOnce();
}

// Judges, lets the overlay play to its end, and returns what it said: "dui", "cuo" or "none".
inline std::string judgeAndWait(driver::Driver& d) {
    std::string v = judge(d);
    waitOverlayGone(d);
    return v;
}

// Whether any trace line so far (since the last takeTraces()) holds `text`; unlike
// Driver::sawTrace, in any order and without consuming what it saw.
inline bool traced(driver::Driver& d, const std::string& text) {
    for (const auto& t : d.traces())
        if (t.find(text) != std::string::npos) return true;
    return false;
}

inline std::string lessonPath(int lesson, const std::string& page) {
    return "menu/lession" + std::to_string(lesson) + "/" + page;
}

// The page frame of an exercise or practice page against its page chain: each wired page button
// asks the shell for its page (and, where that page exists in `contentRoot`, loads it), a placed
// button without a handler does nothing, the back button leads to the lesson menu and the
// practice page's restart reloads it.
inline void expectPageChain(driver::Driver& d, const std::string& contentRoot, int lesson, const std::string& page,
                            const std::vector<int>& wired, const std::vector<int>& unwired) {
    auto generated = [&](const std::string& p) {
        return std::filesystem::exists(contentRoot + "/" + lessonPath(lesson, p) + ".json");
    };
    for (int g : wired) {
        ASSERT_TRUE(openPage(d, lesson, page));
        auto before = d.currentScreen();
        d.takeTraces();
        ASSERT_TRUE(d.click("g" + std::to_string(g))) << "g" << g;
        d.wait(300);
        // an exercise page's buttons lead along its chain, a classroom page's to the other of its pair
        std::string to = (page.rfind("ketang", 0) == 0 ? "ketang" : "tiandi") + std::to_string(g);
        std::string target = lessonPath(lesson, to);
        EXPECT_TRUE(d.sawTrace(target)) << "g" << g << " asks the shell for " << target;
        if (!generated(to)) continue;  // a page of another family
        EXPECT_EQ(currentPath(d), target) << "g" << g;
        EXPECT_NE(d.currentScreen(), before) << "g" << g;
    }
    for (int g : unwired) {
        ASSERT_TRUE(openPage(d, lesson, page));
        auto before = d.currentScreen();
        d.takeTraces();
        ASSERT_TRUE(d.click("g" + std::to_string(g))) << "placed g" << g;
        d.wait(300);
        EXPECT_EQ(d.currentScreen(), before) << "unwired g" << g;
        EXPECT_TRUE(d.takeTraces().empty()) << "unwired g" << g << " asks for nothing";
    }
    ASSERT_TRUE(openPage(d, lesson, page));
    d.click("_back");
    d.wait(300);
    EXPECT_EQ(currentPath(d), lessonPath(lesson, "caidan"));
    if (page == "lian1") {
        ASSERT_TRUE(openPage(d, lesson, page));
        auto before = d.currentScreen();
        d.click("restart");
        d.wait(300);
        EXPECT_EQ(currentPath(d), lessonPath(lesson, "lian1"));
        EXPECT_NE(d.currentScreen(), before) << "the practice page reloads";
        EXPECT_TRUE(d.playing("title_sond")) << "and plays its title sound again";
    }
}

}  // namespace page_tests
