#pragma once
// The line-matching engine: left items mc1.., right items nc1.., a line layer per left item above
// them, the link records BoxArr, the chosen ids and the pair-key judge. One engine serves every
// link rule of the tables (see Rule); the page joins it to the page frame and the overlay.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pages/linematch/glow.h"
#include "pages/linematch/tables/line_table.h"
#include "runtime/screen.h"

namespace linematch {

// An item's number: its instance name from the third character on ("mc3" -> 3); 0 when that is
// not a decimal number.
int itemNumber(const std::string& instanceName);

struct EngineConfig {
    Rule rule = Rule::Pairs;
    int mcNum = 1, ncNum = 1, lineBound = 1, layersMade = 0, records = 0;
    std::vector<std::pair<int, int>> key;
    GlowSettings glow;
};
EngineConfig engineConfigOf(const LineRow& row);

class LineEngine {
public:
    using Record = std::optional<std::pair<int, int>>;  // [left item, right item]; empty: no link

    LineEngine(rt::Behaviour& page, EngineConfig c);
    // Makes the line layers, sets the key and the records, adds line1..line<lineBound-1> on top of
    // the page and wires the item clicks. Missing items give a diagnostic trace.
    void setup();

    void mcF(const std::string& item);  // a click on a left item
    void ncF(const std::string& item);  // a click on a right item
    void jiance();                      // the link step of the page's rule
    bool judge();                       // the pair-key comparison; the verdict goes into flag
    void restartF();                    // the local restart of the page's rule
    bool complete() const;              // every record holds a link

    // Hooks of the pages that add a step: before an item choice (the colouring add-on drops its
    // colour choice), and the instant check's right link and wrong pair.
    std::function<void()> beforeChoice;
    std::function<void()> onRightLink;
    std::function<void()> onWrongPair;

    const EngineConfig& config() const { return cfg_; }
    rt::NodePtr mc(int k) const;
    rt::NodePtr nc(int j) const;
    std::shared_ptr<rt::Surface> line(int k) const;  // line<k>, made at set-up (nullptr: none)
    std::string recordsText() const;                 // "[1,1] [] [3,2]"

    std::vector<std::pair<int, int>> duiArr;
    std::vector<Record> BoxArr;
    int mcID = 0, ncID = 0;
    bool flag = false;

private:
    void choose(const std::string& item, bool left);
    void glowOffAll();
    void sweep(bool rightSide, bool keepRecord);
    void draw(int k, int j);
    void clearLine(int k);
    void setRecord(int k, Record r);
    void showPicture(int k, bool show);
    void traceRecords();

    rt::Behaviour& page_;
    EngineConfig cfg_;
    std::vector<std::shared_ptr<rt::Surface>> lines_;
};

}  // namespace linematch
