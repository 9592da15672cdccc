/*
 * Draws red lines on the surface sp while the pointer is down and the pen is in hand. Setup builds
 * the frame, the masked surface and the pen before it registers the stage listeners that feed
 * downF, moveF and upF. These share isDown and the last pointer position, from which each move
 * draws one segment.
 */
#include "pages/tools/pens/canvas_page.h"

#include "pages/tools/pens/page_rows.h"
#include "pages/tools/pens/pen_canvas.h"
#include "runtime/stage.h"

namespace tools {

void CanvasPenPage::setup() {
    auto where = pageWhere(*this, "canvas pen", [](int l, const std::string& p) { return findCanvasPage(l, p); });
    if (!where) return;
    const CanvasRow* row = findCanvasPage(where->lesson, where->page);

    shell::FrameOptions fo{wiringOf(*row)};
    fo.kind = where->kind;
    fo.onRestart = [this] { restartF(); };
    frame_ = std::make_unique<shell::PageFrame>(*this, std::move(fo));
    frame_->setup();

    sp = std::make_shared<rt::Surface>();
    sp->setName("sp");
    // The surface is added on top of the page, so it must not take the clicks meant for what lies
    // beneath.
    sp->setTakesPointer(false);
    self()->addChild(sp);
    if (auto ss = child("ss")) sp->setMask(ss);
    else trace(screen().path() + ": no drawing area ss; the lines show nowhere");

    HeldToolConfig hc;
    hc.form = HeldForm::OneTool;
    hc.name = "pen";
    pen_ = std::make_unique<HeldTool>(*this, std::move(hc));
    pen_->setup();

    rt::Stage& st = stage();
    st.onStagePointer(rt::EventType::Press, &screen(), key("downF"), [this](rt::PointerEvent& e) { downF({e.stageX, e.stageY}); });
    st.onStagePointer(rt::EventType::Move, &screen(), key("moveF"), [this](rt::PointerEvent& e) { moveF({e.stageX, e.stageY}); });
    st.onStagePointer(rt::EventType::Release, &screen(), key("upF"), [this](rt::PointerEvent&) { upF(); });
}

void CanvasPenPage::downF(rt::Point at) {
    isDown = true;
    oldX = at.x;
    oldY = at.y;
}

void CanvasPenPage::moveF(rt::Point at) {
    if (isDown && pen_ && pen_->isPen && sp) drawSegment(*sp, {oldX, oldY}, at, lineWidth, 0xFF0000);
    // The position advances even when nothing is drawn, so a pen that comes into hand during a
    // press starts its line at the latest pointer position, not at the press point.
    oldX = at.x;
    oldY = at.y;
}

void CanvasPenPage::upF() { isDown = false; }

void CanvasPenPage::restartF() {
    if (sp) sp->clear();
    if (pen_) pen_->fangxia();
}

}  // namespace tools
