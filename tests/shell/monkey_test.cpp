// Random play over the fixture courseware: it finds nothing wrong with sound pages, and it names
// the fault and the event when a page breaks what must hold on every page.
#include <gtest/gtest.h>

#include "runtime/stage.h"
#include "tests/shell/fixture_page.h"
#include "tools/driver/monkey.h"

namespace {

using fixture::FixturePage;

struct FaultCase {
    const char* name;
    std::function<void(FixturePage&)> judge;  // the exercise pages' judge; unset: the sound one
    const char* reported;                     // a fragment of the fault; "" when none may be found
};

class MonkeyTest : public fixture::FixtureTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(MonkeyTest, ReportsWhatAPageBreaks) {
    const FaultCase& c = GetParam();
    // The fixture's pages judged from `da` take no self-judged move here: a page judged from `da`
    // shows one movie at a time.
    for (const char* movie : {"tiandi1", "tiandi2", "tiandi3", "lian1"})
        FixturePage::tweaks()[std::string("menu/lession1/") + movie] = [&c](fixture::PageSetup& s) {
            s.wireHit = false;
            if (c.judge) s.judge = c.judge;
        };
    driver::Driver d{fixture::fixtureRoot()};
    driver::MonkeyOptions o;
    o.seed = 7;
    o.events = 6000;
    driver::Monkey m(d, o);
    driver::MonkeyResult r = m.run();
    if (std::string(c.reported).empty()) {
        EXPECT_TRUE(r.ok) << "event " << r.event << ": " << r.invariant;
        EXPECT_GE(r.screens.size(), 8u) << "random play reaches the fixture's pages";
    } else {
        ASSERT_FALSE(r.ok) << "the fault went unseen";
        EXPECT_NE(r.invariant.find(c.reported), std::string::npos) << r.invariant;
        EXPECT_GT(r.event, 0);
        EXPECT_FALSE(r.lastEvents.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MonkeyTest,
    ::testing::Values(
        FaultCase{"none", nullptr, ""},
        FaultCase{"a judge that shows nothing", [](FixturePage&) {}, "da is still locked with no feedback movie"},
        FaultCase{"a judge that shows two movies",
                  [](FixturePage& p) {
                      p.overlay->duiFun();
                      p.overlay->cuoFun();
                  },
                  "2 feedback movies at once"},
        FaultCase{"a movie that is never taken off",
                  [](FixturePage& p) {
                      auto l = p.screen().newLoader();
                      p.self()->addChild(l);
                      l->load("menu/dui1");
                  },
                  "is still on the page"},
        FaultCase{"a movie that does not exist",
                  [](FixturePage& p) {
                      auto l = p.screen().newLoader();
                      p.self()->addChild(l);
                      l->load("menu/dui9");
                  },
                  "menu/dui9 did not load"}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
