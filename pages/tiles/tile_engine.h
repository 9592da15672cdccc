#pragma once
// The number-tile engine: press a source tile, a copy of it follows the pointer, drop the copy on an
// answer slot, which takes its label; judge the slot rows against the answer rows; restart in place.
// One component, owned by a page behaviour and configured by the page's row of tile parameters.
// The slot rows are a list so that pages with further rows (row A is "sa", then more) run the same
// drop, freeing and judge loops; `drop` replaces the drop step where a page has a release of its own.
#include <functional>
#include <string>
#include <vector>

#include "runtime/screen.h"

namespace tiles {

// The stock rule of one source tile.
struct StockRule {
    int stock = 1;         // the tile hides when its clone list reaches this length
    double scale = 1;      // set on both axes of each new clone
    bool copyLabel = true; // the clone takes the tile's `txt`
};

// One slot record: empty, or the pair [slot, the clone that sits in it].
struct SlotRecord {
    rt::NodePtr slot;
    rt::NodePtr clone;
    bool empty() const { return !clone; }
};

// One slot row: its name prefix, its slots in index order (saArr) and its records (jiluA).
struct SlotRow {
    std::string prefix;
    std::vector<rt::NodePtr> slots;
    std::vector<SlotRecord> records;
};

struct EngineConfig {
    std::vector<std::string> labels;                 // shuArr, written into a<k> at set-up
    int toolTiles = 0;                               // tiles after the labelled ones, given no label
    std::vector<StockRule> rules;                    // one per tile, tool tiles included
    std::vector<std::string> rowPrefixes{"sa"};      // the slot rows, in judge order
    int slots = 0;                                   // sArrNum: slots per row
    std::vector<std::vector<std::string>> answers;   // duiArr: one answer row per slot row
};

// The text of a node's `txt` field (the node itself if it is a text field); "" when it has none.
std::string txtOf(const rt::NodePtr& n);
bool setTxt(const rt::NodePtr& n, const std::string& text);

class TileEngine {
public:
    static constexpr const char* emptyMark = "99";

    TileEngine(rt::Behaviour& page, EngineConfig cfg);

    // The engine's set-up steps: parameters, clone lists, the clone layer on top of the page, slot
    // records and slot lists, labels and answer rows, and each tile's press handler and label.
    void setup();

    // Handlers
    void downF(int tile);
    void cloneNewShu();
    void ToyMove();
    void newDown(const rt::NodePtr& clone);
    void newUp(const rt::NodePtr& clone);
    void hitTest();
    void checkFun();
    bool jisuan();
    bool if_duiFun(const std::vector<std::string>& row, const std::string& prefix);
    void restartF();  // the local restart
    // "" while every clone list keeps within its tile's stock and a tile whose stock is used up
    // stays hidden; otherwise which tile is out of bounds.
    std::string stockFault() const;

    // The drop step newUp runs; hitTest unless a page sets its own.
    std::function<void()> drop;

    // The newest clone (entry newToyID of tile oldToyID's list), or null.
    rt::NodePtr newestClone() const;
    rt::NodePtr tile(int k) const;
    std::vector<rt::NodePtr> allClones() const;

    // Page state
    int aNum = 0;
    int bNum = 0;
    int sArrNum = 0;
    std::vector<std::string> shuArr;
    std::vector<std::vector<std::string>> duiArr;
    std::vector<std::vector<rt::NodePtr>> newToyArr;
    std::shared_ptr<rt::Container> toyBox;
    std::vector<SlotRow> rows;  // rows[0] is row A: saArr and jiluA
    int oldToyID = -1;
    int newToyID = -1;
    rt::NodePtr toy_mc;
    bool isToyDown = false;
    bool isDui = false;
    bool flag = false;

private:
    rt::Behaviour& page_;
    EngineConfig cfg_;
    std::vector<rt::NodePtr> tiles_;
};

}  // namespace tiles
