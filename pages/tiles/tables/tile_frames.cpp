#include "pages/tiles/tables/tile_frames.h"

namespace tiles {

// Every tile page judges its slots from `da`.
shell::FrameWiring wiringOf(const TileRow& row) {
    return shell::pageWiring(row.page, row.wired, row.unwired, shell::AnswerForm::Judged);
}

// The sort page is the first exercise page of its lesson: its one page button leads to the second.
shell::FrameWiring wiringOf(const SortRow& row) { return shell::pageWiring(row.page, {2}, {}, shell::AnswerForm::Judged); }

}  // namespace tiles
