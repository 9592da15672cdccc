#pragma once
// What the page frame of each line-matching page wires, decided from the page's row
// (shell/frame_wiring.h): the page behaviour and the content generator both read it.
#include "pages/linematch/tables/line_table.h"
#include "shell/frame_wiring.h"

namespace linematch {

shell::FrameWiring wiringOf(const LineRow& row);

}  // namespace linematch
