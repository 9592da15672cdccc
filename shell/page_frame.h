#pragma once
// The page frame: the controls every lesson page shares around its own task. One component,
// configured per page by its options; the page kind fixes the title form, the title sound at entry,
// the narration symbol and the page-button handler.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/screen.h"
#include "runtime/sound.h"
#include "shell/frame_wiring.h"

namespace shell {

enum class PageKind { Scene, Classroom1, Classroom2, Exercise1, Exercise, Practice };
enum class TitleForm { SectionEntry, ExercisePage, StopAll };
enum class TitleStep { None, RaiseEveryPress, RaiseOnStart, StepAtNarrationEnd };

// The frame's options: what it wires (from the page's row, see frame_wiring.h), the page kind and
// the page's own steps. Page buttons placed but not wired stay without a handler.
struct FrameOptions : FrameWiring {
    PageKind kind = PageKind::Exercise;
    TitleStep titleStep = TitleStep::None;
    std::function<void()> onRestart;        // local restart: the page's own reset
    std::function<void()> onJudge;          // judged: the answer judge (after the answer lock)
    std::function<void()> onReveal;         // reveal only: what `da` shows
    std::function<void()> onNarrationEnd;   // TitleStep::StepAtNarrationEnd
    std::string restartHandler = "restartF";  // handler name: restartF, reF or repeatF
    std::string judgeHandler = "panduan";     // panduan, daF or daFun
};

TitleForm titleFormOf(PageKind k);
bool titleSoundAtEntry(PageKind k);
const char* narrationSymbol(PageKind k);   // s_qj1, s_r1, sond, s_g4
bool isSectionEntry(PageKind k);

// Calls the shell through the shell contract: the screen's slot's container is the shell.
// Without a shell (a screen started alone) or for an unknown name they write a diagnostic trace.
void shellSet(rt::Behaviour& page, const std::string& field, int value);
void shellCall(rt::Behaviour& page, const std::string& op);
rt::Behaviour* shellOf(const rt::Behaviour& page);  // nullptr when the screen is not in a shell slot

// Instance-name index: the number a row control stands for is its name without the first
// character ("a12" -> 12, "g3" -> 3); -1 when the rest is not a decimal number.
int nameIndex(const std::string& instanceName);

// Wires a click on the screen's control at `path` under the handler name `handler` (listener
// identity: the screen's behaviour and the name). A missing control gives a diagnostic trace and
// false.
bool wireClick(rt::Behaviour& page, const std::string& path, const char* handler, std::function<void()> fn);
// The same, for a row handler that reads the control that fired.
bool wireClickRow(rt::Behaviour& page, const std::string& path, const char* handler,
                  std::function<void(const std::string& instanceName)> fn);

class PageFrame {
public:
    PageFrame(rt::Behaviour& page, FrameOptions opts);
    // The frame's part of the page's set-up: wires _back, page buttons, makes `sd`, starts
    // `title_sond` on section entry pages, wires title_btn, restart and da. Practice pages and
    // classroom pages 2 also stop their own main timeline here. Missing controls give a
    // diagnostic trace and stay unwired.
    void setup();

    // The page channel: every sound the page starts goes on a new channel that replaces it.
    std::shared_ptr<rt::Channel> play(const std::string& symbol);
    const std::shared_ptr<rt::Channel>& channel() const { return sc; }
    void stopChannel();

    // The answer lock: `da` takes no pointer input while locked.
    void lockAnswer();
    void unlockAnswer();
    bool answerLocked() const;

    // Handlers (public so tests and pages can reach them by name)
    void backF();
    void titleF();
    void fanyeFun(int n);
    void nextF(int n);
    void daClick();
    void restartClick();  // the restart button's handler in the page's restart form

    const FrameOptions& options() const { return opts_; }
    int tiandiID = 0;
    int ketangID = 0;
    std::string sd;   // the narration symbol made at set-up
    // The title sound made at set-up on section entry pages: `sdd2` on exercise page 1, `sd2` on the
    // scene page, classroom page 1 and the practice page ("" elsewhere).
    std::string sd2;
    std::string sdd2;

private:
    rt::Behaviour& page_;
    FrameOptions opts_;
    std::shared_ptr<rt::Channel> sc;
    std::shared_ptr<rt::Channel> narration_;  // the channel the title button started last
    void raiseTitle();
};

}  // namespace shell
