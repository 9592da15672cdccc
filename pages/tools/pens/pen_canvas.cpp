/*
 * Lets the pointer draw freehand strokes inside a masked area and take them back. A press opens a
 * stroke on a surface of its own, moves add segments from the last noted point, and a release
 * closes it. The page's own listeners and the stage's listeners feed the same three methods,
 * sharing isDown, bihua and the last point. Undo and clear-all work on the children of huabu,
 * whose order is the order of drawing.
 */
#include "pages/tools/pens/pen_canvas.h"

#include "runtime/stage.h"
#include "shell/page_frame.h"

namespace tools {

rt::Color colourOf(std::uint32_t rgb) {
    // Each byte is scaled to 0..1: 0xFF8000 gives red 255/255 = 1, green 128/255 = about 0.5 and
    // blue 0.
    return rt::Color{double((rgb >> 16) & 0xff) / 255.0, double((rgb >> 8) & 0xff) / 255.0, double(rgb & 0xff) / 255.0, 1};
}

void drawSegment(rt::Surface& s, rt::Point from, rt::Point to, double width, std::uint32_t rgb) {
    // The points arrive in stage coordinates, while the surface draws in its own, so both ends are
    // converted first.
    rt::Point a = s.globalToLocal(from), b = s.globalToLocal(to);
    s.lineStyle(width, colourOf(rgb));
    s.moveTo(a.x, a.y);
    s.lineTo(b.x, b.y);
}

PenCanvas::PenCanvas(rt::Behaviour& page, PenCanvasConfig cfg) : page_(page), cfg_(std::move(cfg)) {}

void PenCanvas::setup() {
    isDown = false;
    const std::string& path = page_.screen().path();
    huabu = std::make_shared<rt::Container>();
    huabu->setName("huabu");
    huabu->setTakesPointer(false);
    page_.self()->addChild(huabu);
    area_ = page_.child(cfg_.area);
    if (area_) huabu->setMask(area_);
    else page_.trace(path + ": no drawing area " + cfg_.area + "; strokes start nowhere");

    auto& root = *page_.self();
    root.on(rt::EventType::Press, page_.key(cfg_.downHandler.c_str()),
            [this](rt::PointerEvent& e) { PdownF({e.stageX, e.stageY}); });
    root.on(rt::EventType::Move, page_.key(cfg_.moveHandler.c_str()),
            [this](rt::PointerEvent& e) { PmoveF({e.stageX, e.stageY}); });
    root.on(rt::EventType::Release, page_.key(cfg_.upHandler.c_str()), [this](rt::PointerEvent&) { PupF(); });
    // Over the page's artwork that takes no pointer input (its background, its pictures) an event
    // has no target and never reaches the page: hear those on the stage where something of the page
    // is drawn, and nowhere else (not over a bare place within the page's bounds).
    auto overBareArtwork = [this](const rt::PointerEvent& e) {
        // An event with a target is left to the page's own listeners; without the target test one
        // press could be handled twice and open two strokes.
        return !e.target && page_.self()->onStage() && page_.self()->hitShape({e.stageX, e.stageY});
    };
    rt::Stage& stage = page_.stage();
    stage.onStagePointer(rt::EventType::Press, &page_.screen(), page_.key(cfg_.downHandler.c_str()),
                         [this, overBareArtwork](rt::PointerEvent& e) {
                             if (overBareArtwork(e)) PdownF({e.stageX, e.stageY});
                         });
    stage.onStagePointer(rt::EventType::Move, &page_.screen(), page_.key(cfg_.moveHandler.c_str()),
                         [this, overBareArtwork](rt::PointerEvent& e) {
                             if (overBareArtwork(e)) PmoveF({e.stageX, e.stageY});
                         });
    stage.onStagePointer(rt::EventType::Release, &page_.screen(), page_.key(cfg_.upHandler.c_str()),
                         [this, overBareArtwork](rt::PointerEvent& e) {
                             if (overBareArtwork(e)) PupF();
                         });
    shell::wireClick(page_, cfg_.undoButton, "clearF", [this] { clearF(); });
    shell::wireClick(page_, cfg_.clearButton, "allClearF", [this] { allClearF(); });
}

void PenCanvas::PdownF(rt::Point at) {
    // The area's bounding box in page coordinates decides; the page lies at the stage origin.
    if (area_ && area_->bounds(page_.self().get()).contains(page_.self()->globalToLocal(at))) {
        isDown = true;
        // One surface per press is what lets clearF remove a whole stroke by removing one child.
        bihua = std::make_shared<rt::Surface>();
        bihua->setName(page_.screen().uniqueName());
        huabu->addChild(bihua);
    }
    // Noted for a press outside the area too, though only a press inside opens a stroke.
    oldX = at.x;
    oldY = at.y;
}

void PenCanvas::PmoveF(rt::Point at) {
    // Returns before the point is noted, so oldX and oldY keep their values while drawing is
    // refused.
    if (cfg_.drawing && !cfg_.drawing()) return;
    // The colour is asked for at every segment, so it follows the pen in hand; without a colour
    // function the segment is red.
    if (isDown && bihua) drawSegment(*bihua, {oldX, oldY}, at, cfg_.width, cfg_.colour ? cfg_.colour() : 0xFF0000);
    oldX = at.x;
    oldY = at.y;
}

void PenCanvas::PupF() { isDown = false; }

void PenCanvas::clearF() {
    // The last child is the newest stroke; on an empty canvas, or before setup, nothing happens.
    if (huabu && huabu->numChildren() > 0) huabu->removeChildAt(huabu->numChildren() - 1);
}

void PenCanvas::allClearF() {
    while (huabu && huabu->numChildren() > 0) huabu->removeChildAt(huabu->numChildren() - 1);
}

}  // namespace tools
