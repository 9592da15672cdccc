#pragma once
// Tap-to-mark: marks are placed clips made fully transparent at set-up (a hidden mark still takes
// taps); a tap shows a mark or toggles it, with or without a tool in hand as the condition; the judge
// compares every mark's alpha with a row of 0/1 flags in index order; a restart hides them all.
//
// A page (or a tile page beside its tile engine) owns one and configures it:
//   tools::TapMarksConfig c;
//   c.prefix = "b"; c.first = 0; c.count = 5;   // marks b0..b4
//   c.rule = tools::TapMarksConfig::Toggle;
//   c.held = [this] { return pen->isPen; };    // unset: every tap acts
//   c.handler = "bFun";
//   c.duiArr = {1, 0, 0, 1, 0};
//   marks = std::make_unique<tools::TapMarks>(page, c);
//   marks->setup();      // one step of the page's set-up
//   ... marks->jisuan() in the answer judge, marks->hideAll() in the restart.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/screen.h"

namespace tools {

struct TapMarksConfig {
    enum Rule { Toggle, Show };
    std::string prefix = "a";
    int first = 0;
    int count = 0;
    Rule rule = Toggle;
    std::function<bool()> held;  // the tap acts only while this is true; unset: always
    std::string handler = "aFun";
    std::vector<int> duiArr;     // the expected alpha of each mark in index order
};

class TapMarks {
public:
    TapMarks(rt::Behaviour& page, TapMarksConfig cfg);
    void setup();

    void aFun(int index);  // the tap rule on mark prefix<index>
    bool jisuan();         // every mark's alpha equals its flag
    void hideAll();

    rt::NodePtr mark(int index) const;
    int aNum() const { return cfg_.first + cfg_.count; }
    bool flag = false;

private:
    rt::Behaviour& page_;
    TapMarksConfig cfg_;
    std::vector<rt::NodePtr> marks_;
};

}  // namespace tools
