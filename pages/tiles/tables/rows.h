#pragma once
// The rows of the tile page tables, by the lessons they serve; tilePages() gathers them.
#include <vector>

#include "pages/tiles/tables/tile_table.h"

namespace tiles {

void addRowsOfLessons6to8(std::vector<TileRow>& rows);
void addRowsOfLessons20to23(std::vector<TileRow>& rows);

}  // namespace tiles
