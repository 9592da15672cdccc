#pragma once
// The pick-up pen's canvas: a layer of strokes `huabu` on top of the page, masked by the drawing
// area `huabu_mask`. A press inside the area's bounding box starts a new stroke (`bihua`), every
// move while the button is down draws one segment into it, the release ends it; `clear_btn` removes
// the newest stroke and `allClear_btn` every stroke. Press, move and release are heard on the page
// itself, after the pressed control's own handler, and over the page's artwork that takes no pointer
// input (its background), so a stroke that leaves the area and comes back stays whole and a release
// anywhere on the page ends it. Over a place where nothing of the page is drawn nothing is heard: a
// move there draws nothing and notes nothing (the next segment starts at the last point heard), and
// a release there leaves the stroke open. The canvas takes no pointer input, so strokes never keep a
// press from the control beneath them.
//
// A page (or a tile page beside its tile engine) owns one and configures it:
//   tools::PenCanvasConfig c;
//   c.width = 5;
//   c.colour = [this] { return colourOfPenInHand(); };  // the colour of each new segment
//   c.drawing = [this] { return held->isPen; };         // null: every move draws (pen always held)
//   canvas = std::make_unique<tools::PenCanvas>(page, c);
//   canvas->setup();   // adds the canvas on top now: raise the pen above it afterwards if it must lie there
// A restart that wipes the drawing calls allClearF().
#include <functional>
#include <memory>
#include <string>

#include "runtime/screen.h"

namespace tools {

struct PenCanvasConfig {
    std::string area = "huabu_mask";
    std::string undoButton = "clear_btn";
    std::string clearButton = "allClear_btn";
    double width = 5;
    std::function<std::uint32_t()> colour;  // 0xRRGGBB of the pen in hand; unset: red
    std::function<bool()> drawing;          // may a move draw now? unset: always
    // Handler names of the page's press, move and release.
    std::string downHandler = "PdownF";
    std::string moveHandler = "PmoveF";
    std::string upHandler = "PupF";
};

class PenCanvas {
public:
    PenCanvas(rt::Behaviour& page, PenCanvasConfig cfg);
    void setup();

    void PdownF(rt::Point at);
    void PmoveF(rt::Point at);
    void PupF();
    void clearF();     // undo: the newest stroke goes
    void allClearF();  // clear-all: strokes go newest first until none is left

    std::shared_ptr<rt::Container> huabu;
    std::shared_ptr<rt::Surface> bihua;  // the stroke made last
    bool isDown = false;
    double oldX = 0, oldY = 0;

private:
    rt::Behaviour& page_;
    PenCanvasConfig cfg_;
    rt::NodePtr area_;
};

// A colour 0xRRGGBB as the runtime's colour.
rt::Color colourOf(std::uint32_t rgb);
// One segment between two stage points on a surface, its line style set again: opaque, round ends.
void drawSegment(rt::Surface& s, rt::Point from, rt::Point to, double width, std::uint32_t rgb);

}  // namespace tools
