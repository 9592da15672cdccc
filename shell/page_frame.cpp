// The page frame: back button, title narration, page buttons, restart forms, the answer button
// with its lock, and the page channel.
#include "shell/page_frame.h"

#include <charconv>

#include "runtime/stage.h"

namespace shell {

// Wires a lesson page's controls and runs its title narration, restart and answer lock. Setup
// looks up named children and attaches click handlers; a control that is not found costs a trace
// and leaves the rest working. Handlers that leave the page go through shellSet and shellCall,
// which climb the display tree to the behaviour holding the page. Sounds started through play
// share one channel pointer, which the title button stops. Two states live in the display tree
// itself: the title button's current frame and the answer button's pointer flag.
TitleForm titleFormOf(PageKind k) {
    switch (k) {
        case PageKind::Classroom2: return TitleForm::StopAll;
        case PageKind::Exercise: return TitleForm::ExercisePage;
        default: return TitleForm::SectionEntry;
    }
}

// Kept apart from titleFormOf, whose default also yields SectionEntry: a new page kind would get
// that title form there, yet no entry sound until it is listed here.
bool isSectionEntry(PageKind k) {
    return k == PageKind::Scene || k == PageKind::Classroom1 || k == PageKind::Exercise1 || k == PageKind::Practice;
}

bool titleSoundAtEntry(PageKind k) { return isSectionEntry(k); }

const char* narrationSymbol(PageKind k) {
    switch (k) {
        case PageKind::Scene: return "s_qj1";
        case PageKind::Classroom1:
        case PageKind::Classroom2: return "s_r1";
        case PageKind::Exercise1:
        case PageKind::Exercise: return "sond";
        case PageKind::Practice: return "s_g4";
    }
    return "sond";
}

// ---------------------------------------------------------------- the shell contract

rt::Behaviour* shellOf(const rt::Behaviour& page) {
    if (!page.self()) return nullptr;
    auto slot = page.self()->parent();
    if (!slot || slot->kind() != rt::Node::Kind::Loader) return nullptr;
    auto shellRoot = slot->parent();
    if (!shellRoot) return nullptr;
    rt::Screen* s = shellRoot->screen();
    if (!s || s->root() != shellRoot) return nullptr;
    return s->behaviour();
}

static std::string screenName(const rt::Behaviour& page) {
    return page.self() && page.self()->screen() ? page.self()->screen()->path() : std::string("a screen");
}

void shellSet(rt::Behaviour& page, const std::string& field, int value) {
    rt::Behaviour* sh = shellOf(page);
    if (!sh) {
        page.trace(screenName(page) + ": no shell holds this screen; " + field + " is not set");
        return;
    }
    if (!sh->setField(field, value)) page.trace(screenName(page) + ": the shell has no field " + field);
}

void shellCall(rt::Behaviour& page, const std::string& op) {
    rt::Behaviour* sh = shellOf(page);
    if (!sh) {
        page.trace(screenName(page) + ": no shell holds this screen; " + op + " is not called");
        return;
    }
    if (!sh->call(op)) page.trace(screenName(page) + ": the shell has no operation " + op);
}

// Skips the first character unchecked and needs all the rest to be a number: "a12" gives 12, while
// "a", "a1x", "a-3" and a number too large for int give -1. "a0" gives 0, so callers with 1-based
// names must reject it themselves.
int nameIndex(const std::string& instanceName) {
    if (instanceName.size() < 2) return -1;
    int v = -1;
    const char* first = instanceName.data() + 1;
    const char* last = instanceName.data() + instanceName.size();
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || v < 0) return -1;
    return v;
}

bool wireClickRow(rt::Behaviour& page, const std::string& path, const char* handler,
                  std::function<void(const std::string&)> fn) {
    auto n = page.child(path);
    if (!n) {
        page.trace(screenName(page) + ": no control " + path + " for " + handler);
        return false;
    }
    // The name is read from the node at click time, so one handler can serve a whole row: a press
    // on a7 passes "a7".
    n->on(rt::EventType::Click, rt::ListenerKey{&page, handler}, [fn = std::move(fn)](rt::PointerEvent& e) {
        if (e.currentTarget) fn(e.currentTarget->name());
    });
    return true;
}

bool wireClick(rt::Behaviour& page, const std::string& path, const char* handler, std::function<void()> fn) {
    return wireClickRow(page, path, handler, [fn = std::move(fn)](const std::string&) { fn(); });
}

// ---------------------------------------------------------------- the frame

PageFrame::PageFrame(rt::Behaviour& page, FrameOptions opts) : page_(page), opts_(std::move(opts)) {}

void PageFrame::setup() {
    const PageKind kind = opts_.kind;
    wireClick(page_, "_back", "backF", [this] { backF(); });

    // Page buttons: exercise pages turn the page, classroom pages go to the other classroom page.
    const bool exercise = kind == PageKind::Exercise1 || kind == PageKind::Exercise;
    const bool classroom = kind == PageKind::Classroom1 || kind == PageKind::Classroom2;
    for (int n : opts_.pageButtons) {
        std::string name = "g" + std::to_string(n);
        if (exercise) wireClick(page_, name, "fanyeFun", [this, n] { fanyeFun(n); });
        else if (classroom) wireClick(page_, name, "nextF", [this, n] { nextF(n); });
        else page_.trace(page_.screen().path() + ": this page kind has no page buttons; " + name + " stays unwired");
    }

    sd = narrationSymbol(kind);
    const rt::ScreenDef& def = page_.screen().def();
    auto isSound = [&](const std::string& s) {
        const rt::SymbolDef* d = def.symbol(s);
        return d && d->kind == rt::SymbolDef::Sound;
    };
    if (!isSound(sd)) page_.trace(page_.screen().path() + ": no narration sound " + sd + " in the library");
    // The entry sound goes through play and so becomes the page channel; that is how the first
    // title press can cut it off.
    if (titleSoundAtEntry(kind)) {
        (kind == PageKind::Exercise1 ? sdd2 : sd2) = "title_sond";
        play("title_sond");
    }

    if (auto tb = page_.childAs<rt::Clip>("title_btn")) {
        // Frame 1 means idle and frame 2 means narration started; titleF reads its state from
        // this, so the button must begin here.
        tb->stopAt(1);
        wireClick(page_, "title_btn", "titleF", [this] { titleF(); });
    } else {
        page_.trace(page_.screen().path() + ": no title button title_btn (a clip with two frames)");
    }

    // The same predicates decide what the content draws live: a control wired here looks pressable.
    if (wiresRestart(opts_.restart))
        wireClick(page_, "restart", opts_.restartHandler.c_str(), [this] { restartClick(); });
    if (wiresAnswer(opts_.answer))
        wireClick(page_, "da", opts_.judgeHandler.c_str(), [this] {
            // A reveal skips daClick and therefore the lock, so it can be pressed again at once.
            if (opts_.answer == AnswerForm::RevealOnly) {
                if (opts_.onReveal) opts_.onReveal();
            } else {
                daClick();
            }
        });

    if (kind == PageKind::Practice || kind == PageKind::Classroom2) page_.self()->stop();
}

std::shared_ptr<rt::Channel> PageFrame::play(const std::string& symbol) {
    auto c = page_.screen().playSound(symbol);
    if (!c) {
        page_.trace(page_.screen().path() + ": no sound " + symbol + " to play");
        return nullptr;
    }
    // Replaced only on success, and the earlier channel is not stopped here. After two plays,
    // stopChannel reaches just the second.
    sc = c;
    return c;
}

void PageFrame::stopChannel() {
    if (sc) sc->stop();
}

void PageFrame::lockAnswer() {
    if (auto da = page_.child("da")) da->setTakesPointer(false);
}

void PageFrame::unlockAnswer() {
    if (auto da = page_.child("da")) da->setTakesPointer(true);
}

// A page without the answer button counts as unlocked.
bool PageFrame::answerLocked() const {
    auto da = page_.child("da");
    return da && !da->takesPointer();
}

void PageFrame::backF() { shellCall(page_, "caidanLoader"); }

void PageFrame::raiseTitle() {
    auto tb = page_.child("title_btn");
    if (!tb) return;
    if (auto p = tb->parent()) p->raiseToTop(tb);
}

void PageFrame::titleF() {
    auto tb = page_.childAs<rt::Clip>("title_btn");
    if (!tb) return;
    // Placed before the frame test so it acts on both presses, the starting and the stopping one;
    // RaiseOnStart acts on the first alone.
    if (opts_.titleStep == TitleStep::RaiseEveryPress) raiseTitle();
    switch (titleFormOf(opts_.kind)) {
        case TitleForm::SectionEntry: stopChannel(); break;
        case TitleForm::StopAll: page_.stage().stopAllSounds(); break;
        // Nothing is stopped before the narration starts on this form; the second press still
        // stops it in the else branch below.
        case TitleForm::ExercisePage: break;
    }
    if (tb->currentFrame() == 1) {
        if (opts_.titleStep == TitleStep::RaiseOnStart) raiseTitle();
        if (opts_.titleTrace) page_.trace("aa");
        tb->stopAt(2);
        // The button is already on frame 2, so if the sound can't be played the next press merely
        // returns it to frame 1.
        narration_ = play(sd);
        if (narration_ && opts_.titleStep == TitleStep::StepAtNarrationEnd) {
            std::weak_ptr<bool> alive = page_.screen().aliveToken();
            narration_->onEnd(rt::ListenerKey{this, "narrationEnd"}, [this, alive] {
                // The token is checked before opts_ is touched, because the end event may come
                // after the screen has ended.
                auto a = alive.lock();
                if (a && *a && opts_.onNarrationEnd) opts_.onNarrationEnd();
            });
        }
    } else {
        stopChannel();
        tb->stopAt(1);
    }
}

void PageFrame::fanyeFun(int n) {
    tiandiID = n;
    // The number is set before the call, so the shell operation can find it already in place.
    shellSet(page_, "tiandiID", n);
    shellCall(page_, "tiandiLoader");
}

void PageFrame::nextF(int n) {
    ketangID = n;
    shellSet(page_, "ketangID", n);
    shellCall(page_, "ketangLoader");
}

void PageFrame::daClick() {
    if (answerLocked()) return;
    // Locks before judging: a second click is then ignored, and an onJudge that unlocks at once is
    // not overruled afterwards.
    lockAnswer();
    if (opts_.onJudge) opts_.onJudge();
}

// Reload leaves the work to the shell and never runs onRestart.
void PageFrame::restartClick() {
    if (opts_.restart == RestartForm::Reload) {
        shellCall(page_, "lianLoader");
        return;
    }
    if (opts_.restart == RestartForm::Local && opts_.onRestart) opts_.onRestart();
}

}  // namespace shell
