#pragma once
// Helpers for the line-matching page tests: open a page, work it by clicks named in a script, and
// read what the page shows (records, the layers that show a line, the glowing items).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "pages/linematch/line_page.h"
#include "tests/pages/page_support.h"

namespace line_tests {

using namespace page_tests;

const std::string contentRoot = CONTENT_DIR;

// Clicks the controls named in `clicks`, separated by spaces ("mc1 nc2 restart"), one tick apart.
inline void clickAll(driver::Driver& d, const std::string& clicks) {
    std::istringstream in(clicks);
    std::string name;
    while (in >> name) {
        EXPECT_TRUE(d.click(name)) << name;
        d.tickOnce();
    }
}

// How many lines a layer shows.
inline int linesOn(const std::shared_ptr<rt::Surface>& s) {
    int n = 0;
    if (s)
        for (const auto& st : s->strokes()) n += st.points.size() >= 2 ? 1 : 0;
    return n;
}

inline bool showsLine(const std::shared_ptr<rt::Surface>& s) { return linesOn(s) > 0; }

// The numbers of the layers line1.. that show a line, a layer named once per line it shows: "1 3",
// or "2 2" for a layer that shows two lines.
inline std::string linesShown(linematch::LineEngine& e) {
    std::string out;
    for (int k = 1; k < e.config().lineBound; ++k)
        for (int i = linesOn(e.line(k)); i > 0; --i) out += (out.empty() ? "" : " ") + std::to_string(k);
    return out;
}

// The items that glow, left side first: "mc2", "" for none.
inline std::string glowing(driver::Driver& d, int mcNum, int ncNum) {
    std::string out;
    auto add = [&](const std::string& n) {
        if (linematch::glows(d.node(n))) out += (out.empty() ? "" : " ") + n;
    };
    for (int k = 1; k < mcNum; ++k) add("mc" + std::to_string(k));
    for (int j = 1; j < ncNum; ++j) add("nc" + std::to_string(j));
    return out;
}

// A page opened fresh through the shell.
struct OpenPage {
    OpenPage(int lesson, const std::string& page) {
        ok = openPage(d, lesson, page);
        p = pageOf<linematch::LinePage>(d);
    }
    linematch::LineEngine& engine() { return *p->engine(); }
    std::string glow() { return glowing(d, p->row()->mcNum, p->row()->ncNum); }
    driver::Driver d{contentRoot, 3};
    bool ok = false;
    linematch::LinePage* p = nullptr;
};

}  // namespace line_tests
