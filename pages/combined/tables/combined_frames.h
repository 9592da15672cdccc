#pragma once
// What the page frame of each combined tile page wires, decided from the page's row
// (shell/frame_wiring.h): the page behaviour and the content generator both read it.
#include "pages/combined/tables/beads_table.h"
#include "pages/combined/tables/circling_table.h"
#include "pages/combined/tables/grid_table.h"
#include "pages/combined/tables/marks_table.h"
#include "shell/frame_wiring.h"

namespace combined {

// Every combined page judges from `da`.
shell::FrameWiring wiringOf(const GridRow& row);
shell::FrameWiring wiringOf(const BeadsRow& row);
shell::FrameWiring wiringOf(const MarksRow& row);
shell::FrameWiring wiringOf(const CirclingRow& row);

}  // namespace combined
