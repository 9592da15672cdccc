#pragma once
// A lesson page for the frame and overlay tests: the page frame and the feedback overlay around a
// stand-in task. Its kind comes from its movie name; a test may adjust the options per path.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "shell/feedback.h"
#include "shell/page_frame.h"
#include "tools/driver/driver.h"

namespace fixture {

class FixturePage;

struct PageSetup {
    shell::FrameOptions frame;
    shell::FeedbackOptions feedback;
    std::function<void(FixturePage&)> judge;  // replaces the stand-in judge where set
    bool wireHit = true;                      // the self-judged stand-in move `hit`
};

class FixturePage : public rt::Behaviour {
public:
    void setup() override;

    // Per content path: a change to the page's options, applied before the set-up wires anything.
    static std::map<std::string, std::function<void(PageSetup&)>>& tweaks();
    static bool nextAnswerRight;  // what the stand-in judge decides

    std::unique_ptr<shell::PageFrame> frame;
    std::unique_ptr<shell::FeedbackOverlay> overlay;
    int judgements = 0, restarts = 0, narrationEnds = 0;
    std::shared_ptr<rt::Container> layer;  // a layer the page makes at set-up
};

// Registers every behaviour of the program and the fixture page (once).
void registerAll();

// The fixture courseware and the real generated content.
std::string fixtureRoot();
std::string contentRoot();
bool haveContent();

// Ticks until `done` holds, at most `maxTicks`; false when it never did.
bool tickUntil(driver::Driver& d, const std::function<bool()>& done, int maxTicks = 400);

// The page shown now, if it is a fixture page.
FixturePage* page(driver::Driver& d);

// Starts the fixture courseware and goes on to lesson 1's menu.
void openLessonMenu(driver::Driver& d, int lesson = 1);
// From the lesson menu: the first page of a section, loaded.
void openSection(driver::Driver& d, int section);

// A test on the fixture courseware: every behaviour registered, no page option changed, the
// stand-in judge deciding "right".
class FixtureTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerAll();
        FixturePage::tweaks().clear();
        FixturePage::nextAnswerRight = true;
    }
    void TearDown() override { FixturePage::tweaks().clear(); }
};

}  // namespace fixture
