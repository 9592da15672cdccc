#pragma once
// What every judged combined page shares around its own tasks: the page frame as its row wires it
// (wiringOf), the restart and the answer judge after its lock calling the page's own, and the
// feedback overlay that lifts the lock when its movie is removed; and the engine of a page that
// answers in one row of slots.
#include <functional>
#include <memory>
#include <vector>

#include "pages/combined/tables/combined_frames.h"
#include "pages/tiles/tile_engine.h"
#include "shell/feedback.h"
#include "shell/page_frame.h"

namespace combined {

// Made and set up at once, so a page places its steps before or after them.
std::unique_ptr<shell::PageFrame> judgedFrame(rt::Behaviour& page, shell::PageKind kind, shell::FrameWiring wiring,
                                              std::function<void()> restart, std::function<void()> judge);
std::unique_ptr<shell::FeedbackOverlay> unlockingFeedback(rt::Behaviour& page, shell::PageFrame& frame);

// One row of slots sa0.. answered exactly by the row's duiArr; each tile's stock from stockOf(row,
// tile), every clone at the row's scale and with its tile's label.
template <class Row>
tiles::EngineConfig oneRowEngine(const Row& row) {
    tiles::EngineConfig c;
    c.labels = row.labels;
    for (int k = 0; k < int(row.labels.size()); ++k) c.rules.push_back({stockOf(row, k), row.scale, true});
    c.slots = int(row.duiArr.size());
    c.answers = {row.duiArr};
    return c;
}

}  // namespace combined
