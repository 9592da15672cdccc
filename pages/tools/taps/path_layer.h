#pragma once
// The one drawing layer of a tap page (`sp`): made at set-up and added to the page above the placed
// items; it takes no pointer input of its own, so taps reach the items beneath its lines. Lines meet
// an item at its origin.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/screen.h"

namespace tools::taps {

std::shared_ptr<rt::Surface> addPathLayer(rt::Behaviour& page, const std::string& name = "sp");
// The item's origin in the layer's coordinates ({0, 0} for a missing item).
rt::Point originOn(const rt::Surface& layer, const rt::NodePtr& item);
// lineStyle(width, 0xRRGGBB) and a move to the item's origin.
void beginAt(rt::Surface& layer, const rt::NodePtr& item, double width, std::uint32_t rgb);
// A line from the drawing position to the item's origin (no mark while the layer has no style).
void lineToItem(rt::Surface& layer, const rt::NodePtr& item);

}  // namespace tools::taps
