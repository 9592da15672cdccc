#pragma once
// The layout of a screen as the child sees it at rest, and the rules it keeps (docs/content-format.md,
// "Layout rules"): the drawn items of a panel lie inside it (an edge mark sits astride its edge),
// nothing lies partly under a panel, a caption overlaps nothing but the ground it is written on, and
// no text is drawn below the floor.
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/node.h"

namespace driver {
class Driver;
}

namespace layout {

// The smallest text size, in stage pixels, that a six-year-old reads from a classroom seat.
constexpr double kTextFloor = 32;

struct Item {
    // Panel, Scenery, Edge: a shape of that role. Caption: a text. Picture: a text in the
    // colour-emoji font. Shape: any other shape.
    enum class Kind { Panel, Scenery, Edge, Caption, Picture, Shape };
    Kind kind = Kind::Shape;
    std::string name;  // where it is: the named instances above it and its symbol
    // On the stage, cut by masks and the stage: a text's ink; a shape's paint, leaving out what is
    // next to invisible (hit pads) and, for a panel, what is translucent (its soft shadow).
    rt::Rect rect;
    std::vector<rt::Rect> opaque;  // a shape's areas of opaque fill, which hide what lies beneath
    double textSize = 0;           // a caption's size as drawn on the stage
};

// What the tree under `root` draws, bottom to top: every visible shape and text with some alpha,
// cut by the masks above it and the stage, less what lies wholly under an opaque area drawn above
// it. Loaded screens (their own roots) and drawing surfaces (the child's own strokes) are left out.
std::vector<Item> drawnItems(const rt::Node& root, const rt::Rect& stage);

// The faults of a screen's items, one line each.
std::vector<std::string> faults(const std::vector<Item>& items);

// The screen at `path` under `contentRoot` at rest: started alone with its behaviour, its set-up run
// and `ms` of time passed, so that entry animations have ended; then its drawn items.
std::vector<Item> restingItems(const std::string& contentRoot, const std::string& path, double ms = 6000);

// What the driver's current screen draws now.
std::vector<Item> itemsOf(driver::Driver& d);

// A props board worked as the teacher works it: its panel opened with its button, then scrolled up
// by one stroke of nearly the window's height on its background; false when the stroke moved it
// no further (or there is no panel).
void openPanel(driver::Driver& d);
bool scrollPanel(driver::Driver& d);

}  // namespace layout
