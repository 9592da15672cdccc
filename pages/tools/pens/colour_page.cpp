/*
 * Builds a colouring page from its table row and judges it when the answer is asked for. Setup
 * creates the frame, then the pens configured for the row's form, then the cards for the two forms
 * that have them, and an overlay only for a judged page. The frame's callbacks lead to panduan,
 * which compares colours, card or record with the row, and to restartF, which undoes the child's
 * work. Both return early if the pens were not built.
 */
#include "pages/tools/pens/colour_page.h"

#include "pages/tools/pens/page_rows.h"

namespace tools {

namespace {

// Joins the numbers with commas for the trace: 1, 3, 2 becomes "1,3,2", and an empty list gives an
// empty string.
std::string listOf(const std::vector<int>& v) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
    return s;
}

}  // namespace

void ColourPenPage::setup() {
    auto where = pageWhere(*this, "colour pen", [](int l, const std::string& p) { return findColourPage(l, p); });
    if (!where) return;
    row_ = findColourPage(where->lesson, where->page);
    shell::FrameOptions fo{wiringOf(*row_)};
    // Read here because fo is moved into the frame below.
    const bool judged = fo.answer == shell::AnswerForm::Judged;
    fo.kind = where->kind;
    fo.onRestart = [this] { restartF(); };
    fo.onJudge = [this] { panduan(); };
    frame_ = std::make_unique<shell::PageFrame>(*this, std::move(fo));
    frame_->setup();

    ColourPensConfig pc;
    pc.huaNum = row_->huaNum;
    pc.seArr = row_->seArr;
    switch (row_->form) {
        case ColourForm::Plain:
        case ColourForm::Card: break;
        case ColourForm::Record:
            // Two tools a1, a2 on their own looks (frames 1, 2); tool k gives frame k + 1.
            pc.tools.prefix = "a";
            pc.tools.first = 1;
            pc.tools.count = 2;
            pc.penFrameOffset = 0;
            pc.itemPrefix = "b";
            pc.itemFirst = 1;
            pc.itemHandler = "bFun";
            pc.frameOf = [](const ColourPens& p) { return p.held().penID + 1; };
            // Each item starts at 1, the frame restartF also sends it to, so the record agrees
            // with an untouched picture.
            BoxArr.assign(size_t(row_->huaNum), 1);
            pc.onColour = [this](int index, int frame) {
                // Items are numbered from 1 and the record from 0: colouring b3 with tool 2 stores
                // frame 3 in BoxArr[2].
                if (index - 1 < int(BoxArr.size())) BoxArr[size_t(index - 1)] = frame;
                trace(listOf(BoxArr));
            };
            break;
        case ColourForm::Apples:
            pc.tools = HeldToolConfig{.form = HeldForm::OneTool, .name = "pen"};
            // With no offset the pen's own frame is left alone.
            pc.penFrameOffset.reset();
            pc.itemPrefix = "apple";
            pc.itemHandler = "tuse";
            // There is one pen and one colour, so a click on any apple gives frame 2.
            pc.frameOf = [](const ColourPens&) { return 2; };
            break;
    }
    pens_ = std::make_unique<ColourPens>(*this, std::move(pc));
    pens_->setup();

    if (row_->form == ColourForm::Card) {
        cards_ = std::make_unique<CardSnap>(*this, CardSnapConfig{});
        cards_->setup();
    } else if (row_->form == ColourForm::Apples) {
        // Cards and targets count from 0 here, unlike the defaults used by the card form, and the
        // number of cards comes from the row.
        cards_ = std::make_unique<CardSnap>(*this, CardSnapConfig{.firstCard = 0,
                                                                  .cards = int(row_->cards.size()),
                                                                  .firstTarget = 0,
                                                                  .targets = 2,
                                                                  .hideTargets = true,
                                                                  .downHandler = "downF",
                                                                  .upHandler = "upF"});
        cards_->setup();
    }
    if (judged) {
        shell::FeedbackOptions fb;
        // The lambda looks up frame_ when it is called, so the frame has to exist for as long as
        // the overlay can unlock it.
        fb.unlock = [this] { frame_->unlockAnswer(); };
        feedback_ = std::make_unique<shell::FeedbackOverlay>(*this, std::move(fb));
        feedback_->setup();
    }
}

void ColourPenPage::panduan() {
    if (!pens_ || !feedback_) return;
    bool right = false;
    switch (row_->form) {
        case ColourForm::Plain: right = pens_->jisuan(); break;
        case ColourForm::Card: {
            flag1 = cards_ && cards_->onTarget(1, row_->cardTarget);
            // The colour check runs even when the card is misplaced, because firstDifference
            // reports on the last check and the trace shows both results.
            bool colours = pens_->jisuan();
            trace(std::to_string(pens_->firstDifference()));
            trace(std::string(flag1 ? "true" : "false") + " " + (colours ? "true" : "false"));
            right = flag1 && colours;
            break;
        }
        case ColourForm::Record:
            trace(listOf(BoxArr));
            // Vector equality also compares lengths, so the answer row needs exactly one entry per
            // item.
            right = BoxArr == row_->seArr;
            break;
        // This form has no verdict, so it returns before either feedback call.
        case ColourForm::Apples: return;
    }
    if (right) feedback_->duiFun();
    else feedback_->cuoFun();
}

void ColourPenPage::restartF() {
    if (!pens_) return;
    switch (row_->form) {
        case ColourForm::Record:
            // The tools are left alone: a tool in hand stays in hand and keeps colouring.
            for (int k = 0; k < pens_->itemCount(); ++k)
                if (auto it = pens_->item(k + 1)) it->stopAt(1);
            // The record must go back together with the frames, since the judge reads BoxArr and
            // not the pictures.
            BoxArr.assign(BoxArr.size(), 1);
            break;
        case ColourForm::Plain:
        case ColourForm::Card:
        case ColourForm::Apples: pens_->reset(); break;
    }
    if (cards_) cards_->reset();
}

}  // namespace tools
