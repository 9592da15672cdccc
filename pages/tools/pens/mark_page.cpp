/*
 * Turns a page's table row into a working tap-to-mark page: the frame, an optional pen, the marks
 * and, for a judged row, the feedback overlay. The frame's callbacks lead back here: a judge
 * request compares the marks and picks the feedback, a restart hides them. The frame is set up
 * before the marks exist, so both callbacks test their pointers first.
 */
#include "pages/tools/pens/mark_page.h"

#include "pages/tools/pens/page_rows.h"

namespace tools {

void MarkPage::setup() {
    auto where = pageWhere(*this, "tap-to-mark", [](int l, const std::string& p) { return findMarkPage(l, p); });
    if (!where) return;
    row_ = findMarkPage(where->lesson, where->page);

    shell::FrameOptions fo{wiringOf(*row_)};
    // Read before fo is moved into the frame.
    const bool judged = fo.answer == shell::AnswerForm::Judged;
    fo.kind = where->kind;
    fo.onRestart = [this] { restartF(); };
    fo.onJudge = [this] { panduan(); };
    frame_ = std::make_unique<shell::PageFrame>(*this, std::move(fo));
    frame_->setup();

    TapMarksConfig mc;
    mc.prefix = "a";
    mc.first = row_->first;
    mc.count = row_->count;
    // Both Show rules map to one; whether a pen is needed comes from row_->pen below.
    mc.rule = row_->rule == TapRule::Show || row_->rule == TapRule::ShowWhileHeld ? TapMarksConfig::Show
                                                                                  : TapMarksConfig::Toggle;
    mc.duiArr = row_->flags;
    if (row_->pen) {
        HeldToolConfig hc;
        hc.form = HeldForm::OneTool;
        hc.name = "pen";
        pen_ = std::make_unique<HeldTool>(*this, std::move(hc));
        pen_->setup();
        // Must be set before mc is moved into the marks; pen_ is read at each call.
        mc.held = [this] { return pen_->isPen; };
    }
    marks_ = std::make_unique<TapMarks>(*this, std::move(mc));
    marks_->setup();
    if (judged) {
        shell::FeedbackOptions fb;
        fb.unlock = [this] { frame_->unlockAnswer(); };
        feedback_ = std::make_unique<shell::FeedbackOverlay>(*this, std::move(fb));
        feedback_->setup();
    }
}

void MarkPage::panduan() {
    if (!marks_ || !feedback_) return;
    if (marks_->jisuan()) feedback_->duiFun();
    else feedback_->cuoFun();
}

void MarkPage::restartF() {
    if (!marks_) return;
    marks_->hideAll();
    if (pen_ && row_->restartPutsPenDown) pen_->fangxia();
}

}  // namespace tools
