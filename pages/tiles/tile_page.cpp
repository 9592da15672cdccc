/*
 * Builds a tile page from the table row that its screen path selects, joining the page frame, the
 * tile engine, the feedback overlay and, for a sum row, a separate judge. Without a row or a page
 * kind none of them is made, so engine_ stays null, and panduan and restartF test it before they
 * act. A judgement runs from the frame's callback into panduan, which locks the answer and passes
 * one verdict to the overlay, whose unlock callback releases the lock.
 */
#include "pages/tiles/tile_page.h"

#include <deque>

#include "pages/tiles/tables/tile_frames.h"
#include "runtime/stage.h"

namespace tiles {

namespace {

// A deque keeps its elements in place on push_back, so the row pointers that findPageRow hands
// out, and a page's row_, stay valid when more rows are added.
std::deque<TileRow>& addedRows() {
    static std::deque<TileRow> rows;
    return rows;
}

}  // namespace

void addPageRow(const TileRow& row) { addedRows().push_back(row); }

const TileRow* findPageRow(int lesson, const std::string& page) {
    for (const TileRow& r : addedRows())
        if (r.lesson == lesson && r.page == page) return &r;
    return findTilePage(lesson, page);
}

EngineConfig engineConfigOf(const TileRow& row) {
    EngineConfig c;
    c.labels = row.labels;
    c.toolTiles = int(row.tools.size());
    // With 10 labels, k = 0 to 9 give rules that copy the label; k = 10, the first tool tile,
    // gives one that does not.
    for (int k = 0; k < tileCount(row); ++k)
        c.rules.push_back({stockOf(row, k), row.scale, k < int(row.labels.size())});
    c.slots = row.slots;
    if (row.judge == Judge::ExactRow) c.answers = {row.answer};
    return c;
}

void TilePage::setup() {
    const std::string& path = screen().path();
    auto id = shell::pageIdOf(path);
    row_ = id ? findPageRow(id->lesson, id->page) : nullptr;
    auto kind = id ? shell::pageKindOf(id->page) : std::nullopt;
    if (!row_ || !kind) {
        trace(path + ": no tile page row for this screen; the page stays inert");
        return;
    }
    shell::FrameOptions fo{wiringOf(*row_)};
    fo.kind = *kind;
    fo.onRestart = [this] { restartF(); };
    fo.onJudge = [this] { panduan(); };
    switch (row_->titleExtra) {
    case TitleExtra::None: break;
    case TitleExtra::RaiseOnStart: fo.titleStep = shell::TitleStep::RaiseOnStart; break;
    case TitleExtra::ClipAtNarrationEnd:
        fo.titleStep = shell::TitleStep::StepAtNarrationEnd;
        fo.onNarrationEnd = [this] { over(); };
        break;
    }
    frame_ = std::make_unique<shell::PageFrame>(*this, std::move(fo));
    engine_ = std::make_unique<TileEngine>(*this, engineConfigOf(*row_));
    shell::FeedbackOptions fb;
    fb.unlock = [this] { frame_->unlockAnswer(); };
    feedback_ = std::make_unique<shell::FeedbackOverlay>(*this, std::move(fb));
    if (row_->judge == Judge::Sum) sum_ = std::make_unique<SumJudge>(*this);

    frame_->setup();
    engine_->setup();
    feedback_->setup();
    if (row_->titleExtra == TitleExtra::ClipAtNarrationEnd && !std::dynamic_pointer_cast<rt::Clip>(child("mc1")))
        trace(path + ": no clip mc1 for the narration's end");
    for (int k = 0; k < tileCount(*row_); ++k)
        if (auto t = engine_->tile(k); t && t->symbolName() != symbolOf(*row_, k))
            trace(path + ": tile a" + std::to_string(k) + " is an instance of '" + t->symbolName() +
                  "', its row names '" + symbolOf(*row_, k) + "'");
}

void TilePage::panduan() {
    if (!engine_) return;
    frame_->lockAnswer();
    // sum_ is made only for a Judge::Sum row, so its presence picks the judge.
    bool right = sum_ ? sum_->jisuan("sa", engine_->sArrNum) : engine_->jisuan();
    if (right) feedback_->duiFun();
    else feedback_->cuoFun();
}

void TilePage::over() {
    if (auto mc = std::dynamic_pointer_cast<rt::Clip>(child("mc1"))) mc->playFrom(2);
}

void TilePage::restartF() {
    if (engine_) engine_->restartF();
}

}  // namespace tiles
