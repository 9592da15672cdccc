#pragma once
// What the page frame of each tile page wires, decided from the page's row (shell/frame_wiring.h):
// the page behaviour and the content generator both read it.
#include "pages/tiles/tables/tile_table.h"
#include "shell/frame_wiring.h"

namespace tiles {

shell::FrameWiring wiringOf(const TileRow& row);
shell::FrameWiring wiringOf(const SortRow& row);

}  // namespace tiles
