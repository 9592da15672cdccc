/*
 * Runs a line-matching page from its table row. setup finds the row by the screen's path, then
 * builds the frame, one of two engines, the optional sounds and colouring, and the overlay. Clicks
 * reach the engine; the frame calls back into daF and restartF, and verdict sends each result to
 * the overlay. twoSided_ and engine_ are never both set, so the handlers test which one exists.
 */
#include "pages/linematch/line_page.h"

#include "pages/linematch/tables/line_frames.h"
#include "shell/page_id.h"

namespace linematch {

void LinePage::setup() {
    const std::string& path = screen().path();
    auto id = shell::pageIdOf(path);
    row_ = id ? findLinePage(id->lesson, id->page) : nullptr;
    auto kind = id ? shell::pageKindOf(id->page) : std::nullopt;
    if (!row_ || !kind) {
        trace(path + ": no line-matching row for this screen; the page stays inert");
        return;
    }
    const bool instant = row_->rule == Rule::InstantCheck;
    // The frame must exist before ClickSounds, which takes a reference to it, and before the
    // overlay's unlock callback can run.
    shell::FrameOptions fo{wiringOf(*row_)};
    fo.kind = *kind;
    fo.onRestart = [this] { restartF(); };
    fo.onJudge = [this] { daF(); };
    fo.judgeHandler = "daF";
    frame_ = std::make_unique<shell::PageFrame>(*this, std::move(fo));
    shell::FeedbackOptions fb;
    fb.registerCom = false;  // the judge has the overlay's completion handled itself
    fb.unlock = [this] { frame_->unlockAnswer(); };
    feedback_ = std::make_unique<shell::FeedbackOverlay>(*this, std::move(fb));

    frame_->setup();
    if (row_->rule == Rule::TwoSided) {
        twoSided_ = std::make_unique<TwoSidedEngine>(*this, glowWithBlur(row_->blur));
        twoSided_->setup();
    } else {
        engine_ = std::make_unique<LineEngine>(*this, engineConfigOf(*row_));
        if (instant) {
            sounds_ = std::make_unique<shell::ClickSounds>(*this, *frame_);
            engine_->onRightLink = [this] {
                sounds_->right();
                pageJudge();
            };
            engine_->onWrongPair = [this] { sounds_->wrong(); };
        }
        engine_->setup();
        if (sounds_) sounds_->setup();
        if (!row_->seBox.empty()) {
            colouring_ = std::make_unique<Colouring>(*this, row_->seBox);
            colouring_->setup();
            engine_->beforeChoice = [this] { colouring_->dropChoice(); };
        }
    }
    feedback_->setup();
}

// Completion is attached after either outcome, because setup turned off the overlay's own
// registration.
void LinePage::verdict(bool right) {
    if (right) feedback_->duiFun();
    else feedback_->cuoFun();
    feedback_->attachCom();
}

void LinePage::daF() {
    if (twoSided_) {
        verdict(twoSided_->judge());
        return;
    }
    if (!engine_) return;
    bool links = engine_->judge();
    // The colour part is judged whatever the links gave.
    bool colours = colouring_ ? colouring_->judge() : true;
    verdict(links && colours);
}

// Full records are enough for a right verdict: under the instant check a link is drawn only for a
// pair the key names, so the key is not compared again. Until the last record fills, a right link
// just sounds.
void LinePage::pageJudge() {
    if (engine_ && engine_->complete()) verdict(true);
}

void LinePage::restartF() {
    if (engine_) engine_->restartF();
}

}  // namespace linematch
