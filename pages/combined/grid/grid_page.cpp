/*
 * Builds a page from its table row: the frame, the second tool, the tile engine, the slot grid
 * where the row is a grid, and the feedback, in that order. The frame calls back into panduan and
 * restartF, which pass the work to whichever of these parts the row asked for. When no row is
 * found setup returns early, and a null engine_ then tells the other methods that nothing was
 * built.
 */
#include "pages/combined/grid/grid_page.h"

#include "pages/combined/judged_frame.h"
#include "pages/tools/pens/page_rows.h"
#include "runtime/stage.h"

namespace combined {

namespace {

// A grid row gives the engine no answers, since SlotGrid judges it by the row's rule; a one-row
// page hands over its answer, whose length also sets the slot count, so eight answers make eight
// slots.
tiles::EngineConfig engineConfigOf(const GridRow& row) {
    tiles::EngineConfig c;
    c.labels = row.labels;
    for (int k = 0; k < int(row.labels.size()); ++k) c.rules.push_back({stockOf(row, k), scaleOf(row, k), true});
    if (row.isGrid()) {
        c.rowPrefixes = rowPrefixes(row.rows);
        c.slots = slotsOf(row.rule);
    } else {
        c.slots = int(row.answer.size());
        c.answers = {row.answer};
    }
    return c;
}

}  // namespace

void GridPage::setup() {
    auto where = tools::pageWhere(*this, "grid page", [](int l, const std::string& p) { return findGridPage(l, p); });
    if (!where) return;
    row_ = findGridPage(where->lesson, where->page);

    frame_ = judgedFrame(*this, where->kind, wiringOf(*row_), [this] { restartF(); }, [this] { panduan(); });

    setupTool();  // below the clone layer: clones pass over the tool

    engine_ = std::make_unique<tiles::TileEngine>(*this, engineConfigOf(*row_));
    engine_->setup();
    if (row_->isGrid()) {
        // The grid keeps a reference to the engine, so the engine has to exist first and outlive
        // it; the member order in the class destroys the grid before the engine.
        grid_ = std::make_unique<SlotGrid>(*this, *engine_, row_->rule, row_->daArr, row_->chuArr);
        grid_->setup();
    }

    feedback_ = unlockingFeedback(*this, *frame_);
}

void GridPage::setupTool() {
    switch (row_->tool) {
    case Tool::Pen: {
        // One red pen: raised once, just above the canvas, picked up where it lies.
        tools::PenCanvasConfig cc;
        cc.width = row_->width;
        cc.colour = [] { return 0xFF0000u; };
        // Looks pen_ up at each call, because the pen is made after the canvas; until then nothing
        // draws.
        cc.drawing = [this] { return pen_ && pen_->isPen; };
        canvas_ = std::make_unique<tools::PenCanvas>(*this, std::move(cc));
        tools::HeldToolConfig hc;
        hc.form = tools::HeldForm::OneTool;
        hc.name = "penmc";
        hc.tray = "kuang";
        hc.raiseAtPickUp = false;
        pen_ = std::make_unique<tools::HeldTool>(*this, std::move(hc));
        canvas_->setup();
        pen_->setup();
        pen_->raise();
        break;
    }
    case Tool::ColourPens: {
        tools::ColourPensConfig cc;
        cc.huaNum = row_->huaNum;
        cc.seArr = row_->seArr;  // empty: free colouring, never judged
        colours_ = std::make_unique<tools::ColourPens>(*this, std::move(cc));
        colours_->setup();
        break;
    }
    case Tool::Counters:
        counters_ = std::make_unique<tools::drag::DragItems>(*this, "bdownF", "bupF");
        counters_->setup("b", 0, row_->counters);
        break;
    case Tool::SortBoxes:
        counters_ = std::make_unique<tools::drag::DragItems>(*this, "bdownF", "bupF");
        counters_->setup("b", 1, kSortObjects);
        // A pressed thing rises to the top of the page, above the clones and any feedback.
        counters_->onPress = [this](const tools::drag::Item& it) {
            if (it.node) self()->raiseToTop(it.node);
        };
        boxes_ = tools::drag::findRow(*this, "box", 1, kSortBoxes, "sorting box");
        if (int(row_->boxDaArr.size()) != kSortBoxes)
            trace(screen().path() + ": " + std::to_string(row_->boxDaArr.size()) + " box counts for " +
                  std::to_string(kSortBoxes) + " boxes; the boxes are judged wrong");
        break;
    }
}

// Each thing is tested only against its own group's box, so one lying only in another group's box
// adds to neither count. Box numbers start at 1 and indexes at 0: a hit on box 1 raises counts[0].
std::vector<int> GridPage::boxCounts() const {
    std::vector<int> counts(size_t(kSortBoxes), 0);
    if (!counters_ || int(boxes_.size()) != kSortBoxes) return counts;
    for (const auto& it : counters_->items()) {
        int box = boxOfObject(it.number);
        if (box < 1 || box > kSortBoxes || !it.node || !boxes_[size_t(box - 1)]) continue;
        if (it.node->hitBoxes(*boxes_[size_t(box - 1)])) ++counts[size_t(box - 1)];
    }
    return counts;
}

// A count of 0 fails even where 0 is expected, so a missing box can never pass; 2 found with 3
// expected fails as well.
bool GridPage::boxesRight() {
    if (int(row_->boxDaArr.size()) != kSortBoxes || int(boxes_.size()) != kSortBoxes) return false;
    auto counts = boxCounts();
    for (int k = 0; k < kSortBoxes; ++k)
        if (counts[size_t(k)] == 0 || counts[size_t(k)] != row_->boxDaArr[size_t(k)]) return false;
    return true;
}

void GridPage::panduan() {
    if (!engine_) return;
    frame_->lockAnswer();
    // The judged second task first; the first failing check ends the judgement.
    bool toolRight = row_->tool == Tool::SortBoxes ? boxesRight()
                     : colours_ && !row_->seArr.empty() ? colours_->jisuan()
                                                         : true;
    // When the tool is wrong the slots are not judged, so the grid's isComplete and flag keep
    // their values from the last judgement that reached them.
    bool right = toolRight && (grid_ ? grid_->if_duiFun() : engine_->jisuan());
    if (right) feedback_->duiFun();
    else feedback_->cuoFun();
}

void GridPage::restartF() {
    // setup makes the tool before the engine, so a non-null engine_ also vouches for the tool
    // pointers used below without a test.
    if (!engine_) return;
    // A one-row colouring page resets its tiles before its pictures; the others the tool first.
    bool tilesFirst = row_->tool == Tool::ColourPens && !row_->isGrid();
    if (tilesFirst) engine_->restartF();
    switch (row_->tool) {
    case Tool::Pen: canvas_->allClearF(); break;  // the pen stays where it is, in hand or home
    case Tool::ColourPens: colours_->reset(); break;
    case Tool::Counters:
    case Tool::SortBoxes: counters_->sendHome(); break;
    }
    if (!tilesFirst) engine_->restartF();
}

std::string GridPage::selfCheck() const {
    if (!engine_) return "";
    std::string f = engine_->stockFault();
    if (f.empty() && grid_) f = grid_->fault();
    return f;
}

}  // namespace combined
