/*
 * Sets up and judges two practice pages that share the frame and overlay helpers. Each setup
 * checks the lesson and page against its row, then builds the frame, the colouring tools and the
 * overlay in that order. The overlay comes last because its unlock callback refers to the frame.
 * The crayon page compares the frames of its items with one another, while the stamp page reads
 * the label each item currently shows.
 */
#include "pages/tools/pens/crayon_page.h"

#include "pages/tools/pens/page_rows.h"

namespace tools {

namespace {

// The practice page's frame as its row wires it, `da` judged by `judge` under the handler name given.
std::unique_ptr<shell::PageFrame> practiceFrame(rt::Behaviour& page, shell::PageKind kind, shell::FrameWiring wiring,
                                                const char* handler, std::function<void()> judge) {
    shell::FrameOptions fo{std::move(wiring)};
    fo.kind = kind;
    fo.onJudge = std::move(judge);
    fo.judgeHandler = handler;
    auto f = std::make_unique<shell::PageFrame>(page, std::move(fo));
    f->setup();
    return f;
}

// The unlock callback holds a reference to frame, so the frame must outlive the overlay. Both
// pages declare frame_ before feedback_, and members are destroyed in reverse order.
std::unique_ptr<shell::FeedbackOverlay> overlayOf(rt::Behaviour& page, shell::PageFrame& frame, bool registerCom) {
    shell::FeedbackOptions fb;
    fb.registerCom = registerCom;
    fb.unlock = [&frame] { frame.unlockAnswer(); };
    auto f = std::make_unique<shell::FeedbackOverlay>(page, std::move(fb));
    f->setup();
    return f;
}

}  // namespace

void CrayonPage::setup() {
    const CrayonRow& row = crayonPage();
    auto where = pageWhere(*this, "crayon", [&](int l, const std::string& p) { return l == row.lesson && p == row.page; });
    if (!where) return;
    frame_ = practiceFrame(*this, where->kind, wiringOf(row), "panduan", [this] { panduan(); });

    ColourPensConfig c;
    c.tools.prefix = "color";
    c.tools.count = 3;
    c.tools.tray = "penBoard";
    c.tools.pickHandler = "colorChoose";
    c.penFrameOffset = 1;  // crayon k shows frame k + 1, its colour number
    c.itemPrefix = "b";
    c.huaNum = int(row.cards.size());
    c.itemHandler = "tuseFun";
    // The added 1 keeps crayon colours apart from frame 1, the uncoloured look: crayon 0 shows
    // frame 1, so colorID is 1 and its click gives frame 2.
    c.frameOf = [](const ColourPens& p) { return p.colorID + 1; };
    crayons_ = std::make_unique<ColourPens>(*this, std::move(c));
    crayons_->setup();
    feedback_ = overlayOf(*this, *frame_, true);
}

bool CrayonPage::jisuan() {
    auto f = [this](int k) { return frameOf(crayons_->item(k)); };
    // Items 0 to 5 form three pairs. Both items of a pair must share a colour other than frame 1,
    // the three pairs must differ, and item 6 must stay at frame 1. Frames 2, 2, 3, 3, 4, 4, 1
    // pass, while 2, 2, 2, 2, 4, 4, 1 fail because items 0 and 2 match.
    const int pairs[3][2] = {{0, 1}, {2, 3}, {4, 5}};
    // Cleared first, so that every early return below reports false.
    flag = false;
    for (const auto& pair : pairs) {
        if (f(6) != 1) return flag;
        if (f(0) == f(2) || f(0) == f(4) || f(2) == f(4)) return flag;
        if (f(pair[0]) != f(pair[1]) || f(pair[0]) == 1) return flag;
    }
    flag = true;
    return flag;
}

void CrayonPage::panduan() {
    // The frame is wired before the crayons exist, so the judge needs this guard.
    if (!crayons_) return;
    R_W = jisuan() ? "dui" : "cuo";
    if (R_W == "dui") feedback_->duiFun();
    else feedback_->cuoFun();
}

void StampPage::setup() {
    const StampRow& row = stampPage();
    auto where = pageWhere(*this, "stamp", [&](int l, const std::string& p) { return l == row.lesson && p == row.page; });
    if (!where) return;
    frame_ = practiceFrame(*this, where->kind, wiringOf(row), "daF", [this] { daF(); });

    ColourPensConfig c;
    c.tools.prefix = "a";
    c.tools.count = 3;
    c.tools.pickHandler = "aFun";
    c.tools.putHandler = "kuangF";
    c.penFrameOffset.reset();
    c.itemPrefix = "b";
    c.itemFirst = 1;
    c.huaNum = int(row.duiFrames.size());
    c.itemHandler = "bFun";
    c.needsHeld = false;   // the stamp picked up last stamps, in hand or back home
    c.armOnPickUp = true;  // the items take clicks from the first pick-up on
    // Stamp a0 gives frame 1 and a2 gives frame 3. Before any pick-up penID is -1, which would
    // give frame 0; armOnPickUp keeps clicks away until then.
    c.frameOf = [](const ColourPens& p) { return p.held().penID + 1; };
    stamps_ = std::make_unique<ColourPens>(*this, std::move(c));
    stamps_->setup();
    feedback_ = overlayOf(*this, *frame_, false);
}

void StampPage::daF() {
    if (!stamps_) return;
    flag = true;
    // Items are numbered from 1. The check stops at the first missing or wrong item and traces its
    // number; with no items at all the verdict stays true.
    for (int k = 1; k <= stamps_->itemCount(); ++k) {
        auto it = stamps_->item(k);
        if (!it || it->currentLabel() != "dui") {
            trace(std::to_string(k));
            flag = false;
            break;
        }
    }
    // A wrong item still ends in the wrong-answer movie, so the answer lock is always released.
    if (flag) feedback_->duiFun();
    else feedback_->cuoFun();
    // Called after either movie is chosen, on an overlay built with registerCom false; the crayon
    // page passes true and makes no such call.
    feedback_->attachCom();
}

}  // namespace tools
