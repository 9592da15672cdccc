#include "tests/shell/fixture_page.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "app/behaviours.h"
#include "runtime/stage.h"
#include "shell/shell.h"

namespace fixture {

using shell::AnswerForm;
using shell::PageKind;
using shell::RestartForm;

bool FixturePage::nextAnswerRight = true;

// The map lives in a function-local static, so it is built on first use and is shared by all pages
// until a test clears it.
std::map<std::string, std::function<void(PageSetup&)>>& FixturePage::tweaks() {
    static std::map<std::string, std::function<void(PageSetup&)>> t;
    return t;
}

static PageSetup defaultsFor(const std::string& movie) {
    PageSetup s;
    auto& f = s.frame;
    f.answer = AnswerForm::Absent;
    f.restart = RestartForm::Local;
    if (movie == "mofa") f.kind = PageKind::Scene;
    else if (movie == "ketang1") f.kind = PageKind::Classroom1, f.pageButtons = {2};
    else if (movie == "ketang2") f.kind = PageKind::Classroom2, f.pageButtons = {1}, f.restartHandler = "reF";
    else if (movie == "tiandi1") f.kind = PageKind::Exercise1, f.pageButtons = {2}, f.answer = AnswerForm::Judged;
    else if (movie == "tiandi2") f.kind = PageKind::Exercise, f.pageButtons = {1, 2, 3}, f.answer = AnswerForm::Judged;
    else if (movie == "tiandi3") f.kind = PageKind::Exercise, f.pageButtons = {2}, f.answer = AnswerForm::Judged;
    else if (movie == "lian1") f.kind = PageKind::Practice, f.restart = RestartForm::Reload, f.answer = AnswerForm::Judged;
    return s;
}

void FixturePage::setup() {
    const std::string& path = screen().path();
    // For "menu/lession1/tiandi2" this passes "tiandi2". Without a slash, rfind gives npos, npos +
    // 1 wraps to 0, and the whole path is used.
    PageSetup s = defaultsFor(path.substr(path.rfind('/') + 1));
    // The callbacks capture the page and read overlay and frame only when called, because neither
    // exists yet at this point.
    s.frame.onJudge = [this] {
        ++judgements;
        if (nextAnswerRight) overlay->duiFun();
        else overlay->cuoFun();
    };
    s.frame.onRestart = [this] {
        ++restarts;
        if (auto task = childAs<rt::Clip>("task")) task->stopAt(1);
    };
    s.frame.onNarrationEnd = [this] { ++narrationEnds; };
    s.feedback.unlock = [this] { frame->unlockAnswer(); };
    // The tweak comes after the defaults so that it can replace any of them, and before the frame
    // and the overlay take their options.
    if (auto it = tweaks().find(path); it != tweaks().end()) it->second(s);
    // A custom judge wins even over an onJudge set by the tweak, and judgements is then no longer
    // counted here.
    if (s.judge) s.frame.onJudge = [this, judge = s.judge] { judge(*this); };

    layer = std::make_shared<rt::Container>();
    layer->setName("layer");
    self()->addChild(layer);
    frame = std::make_unique<shell::PageFrame>(*this, s.frame);
    overlay = std::make_unique<shell::FeedbackOverlay>(*this, s.feedback);
    frame->setup();
    overlay->setup();
    // The stand-in task: `hit` is a move that a self-judging page judges right at once; `ding_btn`
    // plays a sound of the page's own.
    if (s.wireHit) shell::wireClick(*this, "hit", "hitF", [this] { overlay->duiFun(); });
    shell::wireClick(*this, "ding_btn", "dingF", [this] { frame->play("ding"); });
}

void registerAll() {
    static bool done = false;
    if (done) return;
    done = true;
    app::registerAllBehaviours();
    rt::BehaviourRegistry::global().add("FixturePage", [] { return std::make_unique<FixturePage>(); });
}

std::string fixtureRoot() { return std::string(FIXTURES_DIR) + "/shell"; }
std::string contentRoot() { return CONTENT_DIR; }
bool haveContent() { return std::filesystem::exists(std::string(CONTENT_DIR) + "/start.json"); }

// The condition is tested before each tick and once more after the last, so success on the final
// tick still counts.
bool tickUntil(driver::Driver& d, const std::function<bool()>& done, int maxTicks) {
    for (int i = 0; i < maxTicks; ++i) {
        if (done()) return true;
        d.tickOnce();
    }
    return done();
}

FixturePage* page(driver::Driver& d) {
    auto s = d.currentScreen();
    return s ? dynamic_cast<FixturePage*>(s->behaviour()) : nullptr;
}

static void settle(driver::Driver& d, const std::string& path) {
    ASSERT_TRUE(tickUntil(d, [&] {
        auto s = d.currentScreen();
        return s && s->path() == path && !d.loadPending();
    })) << "never reached " << path << "\n" << d.dump();
}

void openLessonMenu(driver::Driver& d, int lesson) {
    registerAll();
    ASSERT_TRUE(d.startShell());
    settle(d, "face");
    ASSERT_TRUE(d.click("_menu"));
    settle(d, "menu");
    ASSERT_TRUE(d.click("a" + std::to_string(lesson)));
    settle(d, "menu/lession" + std::to_string(lesson) + "/caidan");
}

void openSection(driver::Driver& d, int section) {
    static const char* const first[] = {"mofa", "ketang1", "tiandi1", "lian1"};
    auto* sh = dynamic_cast<shell::Shell*>(d.stage().mainScreen()->behaviour());
    ASSERT_NE(sh, nullptr);
    ASSERT_TRUE(d.click("a" + std::to_string(section)));
    // Sections run from 1 to 4: in lesson 1, section 3 takes first[2] and waits for
    // "menu/lession1/tiandi1".
    settle(d, "menu/lession" + std::to_string(sh->lessionNum) + "/" + first[section - 1]);
}

}  // namespace fixture
