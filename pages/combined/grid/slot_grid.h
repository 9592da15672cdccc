#pragma once
// The slot grid on the number-tile engine: the engine's slot rows become several hidden rows (A, B,
// ... with prefixes sa, sb, ...), dropped clones go to the first slot of the first row that holds
// their origin (the engine's own drop), and the grid judge tests each row's numbers by the page's
// rule against the row's target, so that any right split of a number is right.
//
// A page runs it beside its engine:
//   tiles::EngineConfig c; c.rowPrefixes = combined::rowPrefixes(row.rows); c.slots = slotsOf(row.rule);
//   engine = std::make_unique<tiles::TileEngine>(page, c); engine->setup();
//   grid = std::make_unique<combined::SlotGrid>(page, *engine, row.rule, row.daArr, row.chuArr);
//   grid->setup();                       // hides every slot
//   ... grid->if_duiFun() in the answer judge; engine->restartF() empties the grid.
#include <optional>
#include <string>
#include <vector>

#include "pages/combined/tables/grid_table.h"
#include "pages/tiles/tile_engine.h"

namespace combined {

// One row's numbers by its rule: true when every test passes.
bool rowPasses(Rule rule, const std::vector<int>& s, int target, int given);

// A slot text as a whole decimal number; nullopt for anything else.
std::optional<int> slotNumber(const std::string& text);

class SlotGrid {
public:
    SlotGrid(rt::Behaviour& page, tiles::TileEngine& engine, Rule rule, std::vector<int> daArr,
             std::vector<int> chuArr = {});

    void setup();      // every slot of every row fully transparent; the judge data checked
    bool if_duiFun();  // completeness, then each row by the rule; sets isComplete and flag
    // "" while every record shows its clone's label and no clone counts for two slots.
    std::string fault() const;

    std::vector<int> daArr;
    std::vector<int> chuArr;
    bool isComplete = false;
    bool flag = false;

private:
    rt::Behaviour& page_;
    tiles::TileEngine& engine_;
    Rule rule_;
};

}  // namespace combined
