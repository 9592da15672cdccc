#include "pages/combined/marks/marks_page.h"

#include "pages/combined/judged_frame.h"
#include "pages/tools/pens/page_rows.h"

namespace combined {

namespace {

constexpr int kMarks = 5;  // b0..b4

}  // namespace

void MarksPage::setup() {
    auto where = tools::pageWhere(*this, "marks page", [](int l, const std::string& p) { return findMarksPage(l, p); });
    if (!where) return;
    row_ = findMarksPage(where->lesson, where->page);

    frame_ = judgedFrame(*this, where->kind, wiringOf(*row_), [this] { restartF(); }, [this] { panduan(); });

    // The one pen, without a tray; a pick-up raises it above the clone layer and any feedback.
    tools::HeldToolConfig hc;
    hc.form = tools::HeldForm::OneTool;
    hc.name = "pen";
    hc.tray = "";
    pen_ = std::make_unique<tools::HeldTool>(*this, std::move(hc));
    pen_->setup();

    b_mcNum = kMarks;
    tools::TapMarksConfig mc;
    mc.prefix = "b";
    mc.first = 0;
    mc.count = b_mcNum;
    mc.rule = tools::TapMarksConfig::Toggle;
    mc.held = [this] { return pen_->isPen; };
    mc.handler = "bFun";
    mc.duiArr = row_->BduiArr;
    marks_ = std::make_unique<tools::TapMarks>(*this, std::move(mc));
    marks_->setup();

    engine_ = std::make_unique<tiles::TileEngine>(*this, oneRowEngine(*row_));
    engine_->setup();
    feedback_ = unlockingFeedback(*this, *frame_);
}

bool MarksPage::jisuan() {
    if (!marks_ || !engine_) return false;
    // The first failing check ends the judgement: a row is never looked at beside a wrong mark.
    return marks_->jisuan() && engine_->jisuan();
}

void MarksPage::panduan() {
    if (!feedback_) return;
    if (jisuan()) feedback_->duiFun();
    else feedback_->cuoFun();
}

void MarksPage::restartF() {
    if (!engine_) return;
    marks_->hideAll();
    engine_->restartF();
    pen_->fangxia();  // home, out of hand, no longer following
}

std::string MarksPage::selfCheck() const {
    return engine_ ? engine_->stockFault() : "";
}

}  // namespace combined
