/*
 * Lets the user press a source tile to make a copy, drop that copy on a slot and have its label
 * written there. Control runs from a tile's press through downF and cloneNewShu to ToyMove, which
 * follows the pointer until newUp stops it and runs the drop step. oldToyID and newToyID locate
 * the newest copy, while toy_mc is the copy last pressed or released, the one the drop step works
 * on. Judging reads the text in the slots; the records only serve to free a slot when its copy
 * moves away. setup fills the lists that the other steps index, so it comes first.
 */
#include "pages/tiles/tile_engine.h"

#include "runtime/stage.h"
#include "shell/page_frame.h"

namespace tiles {

std::string txtOf(const rt::NodePtr& n) {
    if (!n) return "";
    if (auto t = std::dynamic_pointer_cast<rt::TextField>(n)) return t->text();
    auto c = std::dynamic_pointer_cast<rt::Container>(n);
    if (!c) return "";
    auto t = c->childAs<rt::TextField>("txt");
    return t ? t->text() : "";
}

// The result tells whether a text field was found and written. setup traces a false, while
// restartF may pass null slots and ignores it.
bool setTxt(const rt::NodePtr& n, const std::string& text) {
    if (!n) return false;
    if (auto t = std::dynamic_pointer_cast<rt::TextField>(n)) {
        t->setText(text);
        return true;
    }
    auto c = std::dynamic_pointer_cast<rt::Container>(n);
    auto t = c ? c->childAs<rt::TextField>("txt") : nullptr;
    if (!t) return false;
    t->setText(text);
    return true;
}

// The page is held by reference and must outlive the engine; no child is looked up until setup.
TileEngine::TileEngine(rt::Behaviour& page, EngineConfig cfg) : page_(page), cfg_(std::move(cfg)) {}

void TileEngine::setup() {
    const std::string& where = page_.screen().path();
    // Parameters.
    aNum = int(cfg_.labels.size());
    bNum = int(cfg_.rowPrefixes.size());
    sArrNum = cfg_.slots;
    const int all = aNum + std::max(0, cfg_.toolTiles);
    // cloneNewShu indexes the rules by tile number without a check, so there must be exactly one
    // per tile. With 10 labels, 2 tools and 9 rules, the resize adds 3 default rules; surplus
    // rules are cut off.
    if (int(cfg_.rules.size()) != all) {
        page_.trace(where + ": " + std::to_string(cfg_.rules.size()) + " stock rules for " +
                    std::to_string(all) + " tiles; missing rules take stock 1");
        cfg_.rules.resize(size_t(all));
    }
    // Clone lists (the tool tiles' after the labelled tiles') and the clone layer, the topmost
    // child of the page.
    newToyArr.assign(size_t(all), {});
    toyBox = std::make_shared<rt::Container>();
    toyBox->setName("toyBox");
    page_.self()->addChild(toyBox);
    // Slot records and slot lists, row by row.
    rows.clear();
    for (const std::string& prefix : cfg_.rowPrefixes) {
        SlotRow row;
        row.prefix = prefix;
        row.records.assign(size_t(sArrNum), {});
        for (int k = 0; k < sArrNum; ++k) {
            auto slot = page_.child(prefix + std::to_string(k));
            if (!slot) page_.trace(where + ": no answer slot " + prefix + std::to_string(k));
            // A missing slot is stored as null rather than skipped, so index k means the same slot
            // here, in the records and in the child's name.
            row.slots.push_back(slot);
        }
        rows.push_back(std::move(row));
    }
    // Labels and answer rows.
    shuArr = cfg_.labels;
    duiArr = cfg_.answers;
    // Each tile: its press, its empty clone list, its label; the tool tiles in the same loop, unlabelled.
    tiles_.clear();
    for (int k = 0; k < all; ++k) {
        std::string name = "a" + std::to_string(k);
        auto t = page_.child(name);
        // Null goes in too, which keeps tiles_[k] in step with the name a<k>.
        tiles_.push_back(t);
        if (!t) {
            page_.trace(where + ": no source tile " + name);
            continue;
        }
        t->on(rt::EventType::Press, page_.key("downF"), [this](rt::PointerEvent& e) {
            if (e.currentTarget) downF(shell::nameIndex(e.currentTarget->name()));
        });
        // The k < aNum test must come first: tool tiles are numbered from aNum up and have no
        // entry in shuArr.
        if (k < aNum && !setTxt(t, shuArr[size_t(k)])) page_.trace(where + ": source tile " + name + " has no text field txt");
    }
}

rt::NodePtr TileEngine::tile(int k) const {
    return k >= 0 && k < int(tiles_.size()) ? tiles_[size_t(k)] : nullptr;
}

// Both ids keep their values through a restart, which empties the lists; the bounds checks turn
// such stale ids into null.
rt::NodePtr TileEngine::newestClone() const {
    if (oldToyID < 0 || oldToyID >= int(newToyArr.size())) return nullptr;
    const auto& list = newToyArr[size_t(oldToyID)];
    if (newToyID < 0 || newToyID >= int(list.size())) return nullptr;
    return list[size_t(newToyID)];
}

std::vector<rt::NodePtr> TileEngine::allClones() const {
    std::vector<rt::NodePtr> out;
    for (const auto& list : newToyArr) out.insert(out.end(), list.begin(), list.end());
    return out;
}

void TileEngine::downF(int k) {
    if (!tile(k)) return;
    isToyDown = true;
    // Set before cloneNewShu, which takes its source tile, clone list and stock rule from this id.
    oldToyID = k;
    cloneNewShu();
    // Registration is by identity: a follow that already runs goes on, never twice.
    page_.stage().onFrame(&page_.screen(), page_.key("ToyMove"), [this] { ToyMove(); });
}

// Adds one copy of tile oldToyID to the clone layer and to that tile's list, whose length doubles
// as the count of stock used. If no copy can be made, the list and the count stay as they were.
void TileEngine::cloneNewShu() {
    auto src = tile(oldToyID);
    if (!src) return;
    auto clone = page_.screen().make(src->symbolName());
    if (!clone) {
        page_.trace(page_.screen().path() + ": cannot make a copy of " + src->name() + " (symbol '" +
                    src->symbolName() + "')");
        return;
    }
    auto& list = newToyArr[size_t(oldToyID)];
    list.push_back(clone);
    newToyID = int(list.size()) - 1;
    toyBox->addChild(clone);
    const StockRule& rule = cfg_.rules[size_t(oldToyID)];
    if (rule.copyLabel) setTxt(clone, txtOf(src));
    clone->setScale(rule.scale);
    // The list has just grown, so with stock 2 the first copy leaves the tile showing and the
    // second hides it. The length is at least 1 here, so a stock of 0 or less never hides the
    // tile.
    if (int(list.size()) == rule.stock) src->setVisible(false);
    // The handlers sit on the copy itself, so it can be picked up again after a drop; newDown then
    // drags it without ToyMove.
    clone->on(rt::EventType::Press, page_.key("newDown"), [this](rt::PointerEvent& e) { newDown(e.currentTarget); });
    clone->on(rt::EventType::Release, page_.key("newUp"), [this](rt::PointerEvent& e) { newUp(e.currentTarget); });
}

void TileEngine::ToyMove() {
    auto c = newestClone();
    if (!c || c->parent() != toyBox) return;  // removed by a restart: nothing to move
    rt::Point p = toyBox->globalToLocal(page_.stage().pointer());
    c->setPos(p.x, p.y);
}

void TileEngine::newDown(const rt::NodePtr& clone) {
    if (!clone) return;
    toy_mc = clone;
    page_.stage().beginDrag(clone);
    toyBox->raiseToTop(clone);
}

// Ends both kinds of motion: offFrame stops the follow of a fresh copy, endDrag a drag begun by
// newDown. toy_mc is set here as well, because a fresh copy can be released without having passed
// through newDown.
void TileEngine::newUp(const rt::NodePtr& clone) {
    if (!clone) return;
    toy_mc = clone;
    page_.stage().offFrame(page_.key("ToyMove"));
    isToyDown = false;
    page_.stage().endDrag();
    // The follow and the drag have ended by now, so neither can move the copy off the place the
    // drop step gives it.
    if (drop) drop();
    else hitTest();
}

// Frees the slot that toy_mc sat in, found by comparing its name with that of the clone in each
// record. A copy without a record changes nothing.
void TileEngine::checkFun() {
    if (!toy_mc) return;
    for (auto& row : rows)
        for (auto& rec : row.records)
            if (!rec.empty() && rec.clone->name() == toy_mc->name()) {
                setTxt(rec.slot, emptyMark);
                rec = {};
                return;
            }
}

void TileEngine::hitTest() {
    // Freeing comes before the search: a copy moved from slot 0 to slot 2 leaves the empty mark in
    // 0, and one dropped outside the slots leaves no label behind.
    checkFun();
    if (!toy_mc) return;
    // A clone without a label (a tool's) takes no slot: it stays where it is dropped.
    auto holder = std::dynamic_pointer_cast<rt::Container>(toy_mc);
    if (!std::dynamic_pointer_cast<rt::TextField>(toy_mc) && !(holder && holder->childAs<rt::TextField>("txt"))) return;
    // The copy's own origin decides the hit, not the pointer.
    rt::Point reg = toy_mc->localToGlobal({0, 0});
    for (auto& row : rows) {
        for (size_t k = 0; k < row.slots.size(); ++k) {
            const auto& slot = row.slots[k];
            if (!slot || !slot->hitBox(reg)) continue;
            setTxt(slot, txtOf(toy_mc));
            rt::Point at = toyBox->globalToLocal(slot->localToGlobal({0, 0}));
            toy_mc->setPos(at.x, at.y);
            // The first slot hit, in row order, wins. A slot already taken gets the new label and
            // record; the earlier copy stays on the layer without a record, so moving it later
            // does not clear this slot.
            row.records[k] = {slot, toy_mc};
            return;
        }
    }
}

// Compares entry i of the row with the slot named prefix + i, so a row of two entries for "sa"
// checks sa0 and sa1. Slots past the row's length are not looked at, an empty row passes and a
// missing slot fails.
bool TileEngine::if_duiFun(const std::vector<std::string>& row, const std::string& prefix) {
    for (size_t i = 0; i < row.size(); ++i) {
        auto slot = page_.child(prefix + std::to_string(i));
        if (!slot) {
            page_.trace(page_.screen().path() + ": no answer slot " + prefix + std::to_string(i) + " to judge");
            return false;
        }
        if (txtOf(slot) != row[i]) return false;
    }
    return true;
}

// Stops at the first row that fails, so flag holds the verdict of the last row compared and isDui
// that of the whole. With no slot rows the result is true.
bool TileEngine::jisuan() {
    isDui = true;
    for (int r = 0; r < bNum; ++r) {
        if (r >= int(duiArr.size())) {
            page_.trace(page_.screen().path() + ": no answer row for slot row " + rows[size_t(r)].prefix);
            isDui = false;
            break;
        }
        flag = if_duiFun(duiArr[size_t(r)], rows[size_t(r)].prefix);
        if (!flag) {
            isDui = false;
            break;
        }
    }
    return isDui;
}

std::string TileEngine::stockFault() const {
    for (size_t k = 0; k < newToyArr.size() && k < cfg_.rules.size(); ++k) {
        int stock = cfg_.rules[k].stock;
        int copies = int(newToyArr[k].size());
        // A stock below 1 never hides its tile in cloneNewShu, so there is no limit to check.
        if (stock < 1) continue;
        std::string tile = "tile a" + std::to_string(k);
        if (copies > stock)
            return tile + " has " + std::to_string(copies) + " copies, its stock is " + std::to_string(stock);
        if (copies == stock && k < tiles_.size() && tiles_[k] && tiles_[k]->visible())
            return tile + " still shows with its stock of " + std::to_string(stock) + " used up";
    }
    return "";
}

void TileEngine::restartF() {
    for (auto& t : tiles_)
        if (t) t->setVisible(true);
    for (auto& row : rows) {
        for (auto& slot : row.slots) setTxt(slot, emptyMark);
        for (auto& rec : row.records) rec = {};  // the clones go: no record may name one
    }
    if (toyBox) toyBox->removeAllChildren();
    // Only the inner lists are emptied: the stock count starts again from 0, while tile numbers
    // still index the outer list.
    for (auto& list : newToyArr) list.clear();
}

}  // namespace tiles
