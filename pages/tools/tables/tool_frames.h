#pragma once
// What the page frame of each drag, pen and tap page wires, decided from the page's row
// (shell/frame_wiring.h): the page behaviour and the content generator both read it.
#include "pages/tools/tables/drag_table.h"
#include "pages/tools/tables/pens_table.h"
#include "pages/tools/tables/taps_table.h"
#include "shell/frame_wiring.h"

namespace tools {

// drag pages
shell::FrameWiring wiringOf(const CardRow& row);
shell::FrameWiring wiringOf(const SortDropRow& row);
shell::FrameWiring wiringOf(const FillDropRow& row);
shell::FrameWiring wiringOf(const CountDragRow& row);
shell::FrameWiring wiringOf(const SlotRow& row);
// pen pages
shell::FrameWiring wiringOf(const PenRow& row);
shell::FrameWiring wiringOf(const CanvasRow& row);
shell::FrameWiring wiringOf(const MarkRow& row);
shell::FrameWiring wiringOf(const ColourRow& row);
shell::FrameWiring wiringOf(const CrayonRow& row);
shell::FrameWiring wiringOf(const StampRow& row);
// tap pages
shell::FrameWiring wiringOf(const TapPathRow& row);
shell::FrameWiring wiringOf(const FreeLinkRow& row);
shell::FrameWiring wiringOf(const DotJoinRow& row);
shell::FrameWiring wiringOf(const ChoiceRow& row);
shell::FrameWiring wiringOf(const InstantRow& row);
shell::FrameWiring wiringOf(const OrderRow& row);
shell::FrameWiring wiringOf(const RevealRow& row);
shell::FrameWiring wiringOf(const DiceRow& row);

}  // namespace tools
