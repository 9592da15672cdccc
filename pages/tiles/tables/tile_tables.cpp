// The tile page tables of lessons 10 to 18 (and, from their own files, 6 to 8 and 20 to 23): one row of tile page parameters per page, and the
// sort-and-count page of lesson 15. The answer values are lesson content; the picture of each page
// is generated from the same row, so it asks exactly what the answer row answers.
#include <iostream>

#include "pages/tiles/tables/rows.h"
#include "pages/tiles/tables/tile_table.h"

namespace tiles {

namespace {

using Labels = std::vector<std::string>;

// A tile is named by its index here, not by the number on it. In the lists that start at "1", tile
// k shows k+1, so tile 4 of oneToSeven carries "5". The keys of `symbols` and the tile lists in
// `groups` count the same way, so inserting a label in the middle of a list shifts what they point
// at.
const Labels oneToFive{"1", "2", "3", "4", "5"};
const Labels oneToSix{"1", "2", "3", "4", "5", "6"};
const Labels oneToSeven{"1", "2", "3", "4", "5", "6", "7"};
const Labels oneToEight{"1", "2", "3", "4", "5", "6", "7", "8"};
const Labels oneToNine{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
const Labels oneToTen{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

const char* const countText = "数一数，每组有几个？把数字卡片拖到下面的方框里。";
const char* const addText = "看图列加法算式：把数字卡片拖到方框里。";
const char* const countAddText = "左边有几个？右边有几个？合起来是几？把卡片拖到方框里。";

// Designated initialisers have to follow the order in which TileRow declares its fields, and a
// field left out keeps its default, so a row without `.form` is Uniform and one without `.judge`
// is ExactRow. A row's stock has to cover the number of times its answer uses each label.
std::vector<TileRow> makeRows() {
    std::vector<TileRow> rows;
    // Lesson 10: the last of four exercise pages.
    rows.push_back({.lesson = 10, .page = "tiandi4", .labels = oneToTen, .slots = 4,
                    .answer = {"7", "9", "6", "7"}, .stock = 5, .scale = 1.2,
                    .wired = {3}, .unwired = {2}, .instruction = countText, .task = Task::Count});
    // Lesson 11: the third of four exercise pages.
    rows.push_back({.lesson = 11, .page = "tiandi3", .labels = oneToFive, .slots = 4,
                    .answer = {"2", "4", "1", "5"}, .stock = 5, .scale = 2,
                    .wired = {2, 3, 4}, .instruction = countText, .task = Task::Count});
    // Lesson 12: the practice page and the third of five exercise pages.
    rows.push_back({.lesson = 12, .page = "lian1", .labels = {"6", "7", "8", "9"}, .slots = 4,
                    .answer = {"6", "7", "8", "9"}, .stock = 1, .scale = 1,
                    .instruction = "从小到大排一排：把数字卡片按顺序拖到方框里。",
                    .task = Task::Order});
    rows.push_back({.lesson = 12, .page = "tiandi3", .labels = oneToSix, .slots = 2,
                    .answer = {"3", "5"}, .stock = 1, .scale = 1.2, .wired = {2, 3, 4},
                    .instruction = "数一数，两边各有几个？把数字卡片拖到方框里。",
                    .task = Task::Count});
    // Lesson 13: exercise pages 4 to 6 of six.
    rows.push_back({.lesson = 13, .page = "tiandi4", .labels = oneToSix, .slots = 6,
                    .answer = {"4", "2", "6", "1", "5", "3"}, .stock = 1, .scale = 1,
                    .wired = {3, 4, 5}, .instruction = countText, .task = Task::Count});
    // The answer uses "5" twice, so one clone per tile would not fill the row.
    rows.push_back({.lesson = 13, .page = "tiandi5", .labels = oneToSeven, .slots = 4,
                    .answer = {"5", "5", "2", "7"}, .stock = 2, .scale = 1,
                    .wired = {4, 5, 6}, .instruction = countText, .task = Task::Count});
    // Six of the seven labels are used once each; "4" is left over as a card that fits nowhere.
    rows.push_back({.lesson = 13, .page = "tiandi6", .labels = oneToSeven, .slots = 6,
                    .answer = {"7", "3", "5", "1", "6", "2"}, .stock = 1, .scale = 1,
                    .wired = {5}, .unwired = {4}, .instruction = countText, .task = Task::Count});
    // Lesson 14: the practice page, exercise pages 1, 4 and 6 of six.
    rows.push_back({.lesson = 14, .page = "lian1", .labels = {"3", "4", "5", "8", "9"}, .slots = 12,
                    .answer = {"3", "5", "8", "5", "3", "8", "4", "5", "9", "5", "4", "9"},
                    .form = StockForm::PerTile, .perTile = {2, 2, 4, 2, 2}, .scale = 1,
                    .instruction = addText, .task = Task::Add});
    rows.push_back({.lesson = 14, .page = "tiandi4", .labels = oneToEight, .slots = 3,
                    .answer = {"2", "5", "7"}, .stock = 1, .scale = 1, .wired = {3, 4, 5},
                    .instruction = addText, .task = Task::Add});
    // Read as triples, 3+3=6 and 6+1=7. Both "3" and "6" are needed twice, which sets the stock of
    // 2.
    rows.push_back({.lesson = 14, .page = "tiandi6", .labels = oneToNine, .slots = 6,
                    .answer = {"3", "3", "6", "6", "1", "7"}, .stock = 2, .scale = 1,
                    .wired = {5}, .unwired = {3, 4}, .instruction = addText, .task = Task::Add});
    rows.push_back({.lesson = 14, .page = "tiandi1", .labels = oneToEight, .slots = 6,
                    .answer = {"3", "4", "7", "5", "2", "7"}, .stock = 2, .scale = 1, .wired = {2},
                    .instruction = addText, .task = Task::Add});
    // Lesson 15: exercise page 4 of five (page 1 is the sort-and-count page).
    rows.push_back({.lesson = 15, .page = "tiandi4", .labels = oneToNine, .slots = 6,
                    .answer = {"2", "6", "8", "4", "5", "9"}, .stock = 1, .scale = 1,
                    .wired = {3, 4, 5}, .instruction = addText, .task = Task::Add});
    // Lesson 16: the practice page and exercise pages 1 to 4 of five.
    rows.push_back({.lesson = 16, .page = "lian1", .labels = {"1", "2", "4", "5", "6"}, .slots = 12,
                    .answer = {"2", "4", "6", "2", "4", "6", "2", "2", "4", "1", "5", "6"},
                    .form = StockForm::PerTile, .perTile = {1, 4, 3, 1, 3}, .scale = 1,
                    .instruction = addText, .task = Task::Add});
    // "+" is tile 8 and "-" is tile 9, which is why the two rows below key their `symbols` entry
    // with 9. Adding a digit here means moving that key in both.
    const Labels digitsAndSigns{"1", "2", "3", "4", "5", "6", "7", "8", "+", "-"};
    // The counts 3 and 5 are written first and then again in the sentence 3+5=8, so each digit is
    // needed twice.
    rows.push_back({.lesson = 16, .page = "tiandi1", .labels = digitsAndSigns, .symbols = {{9, "shu1"}},
                    .slots = 6, .answer = {"3", "5", "3", "+", "5", "8"}, .stock = 2, .scale = 1,
                    .wired = {2}, .instruction = countAddText, .task = Task::CountAdd});
    rows.push_back({.lesson = 16, .page = "tiandi2", .labels = digitsAndSigns, .symbols = {{9, "shu1"}},
                    .slots = 6, .answer = {"2", "4", "2", "+", "4", "6"}, .stock = 2, .scale = 1,
                    .wired = {1, 2, 3}, .instruction = countAddText, .task = Task::CountAdd});
    // The labels start at "0", so tile 2 shows "2". The answer reads 2, 2, then 2-2=0 and uses
    // that card four times, hence the group giving tile 2 a stock of 4 while the others stay at 1.
    rows.push_back({.lesson = 16, .page = "tiandi3", .labels = {"0", "1", "2", "3", "4", "5", "+", "-"},
                    .symbols = {{7, "shu1"}}, .slots = 6, .answer = {"2", "2", "2", "-", "2", "0"},
                    .form = StockForm::SpecialTile, .stock = 1, .groups = {{{2}, 4}}, .scale = 1,
                    .wired = {2, 3, 4},
                    .instruction = "一共有几个？拿走了几个？还剩几个？把卡片拖到方框里。",
                    .task = Task::CountSub});
    // Each triple starts with the whole: 7 splits into 3 and 4, 10 into 2 and 8. No number
    // repeats, so a stock of 1 is enough.
    rows.push_back({.lesson = 16, .page = "tiandi4",
                    .labels = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, .slots = 6,
                    .answer = {"7", "3", "4", "10", "2", "8"}, .stock = 1, .scale = 1,
                    .wired = {3, 4, 5},
                    .instruction = "分一分：一共有几个？分成几和几？把数字卡片拖到方框里。",
                    .task = Task::Split});
    // Lesson 17: the sum page and exercise pages 1 to 3 of four.
    rows.push_back({.lesson = 17, .page = "lian1", .labels = {"1", "2", "3", "4", "10", "12"}, .slots = 5,
                    .stock = 1, .scale = 1.2, .judge = Judge::Sum,
                    .instruction = "哪四个数加起来是10？把它们拖到前面四个方框里，把10拖到最后一个方框里。",
                    .task = Task::SumToTen});
    rows.push_back({.lesson = 17, .page = "tiandi1", .labels = oneToEight, .slots = 6,
                    .answer = {"1", "4", "5", "2", "3", "5"}, .stock = 2, .scale = 1, .wired = {2},
                    .instruction = addText, .task = Task::Add});
    // Four quadruples: 1+1+2=4, 1+2+3=6, 1+1+5=7 and 2+3+4=9. The card "1" is used five times, so
    // a uniform stock below 5 would make the row impossible to complete.
    rows.push_back({.lesson = 17, .page = "tiandi2", .labels = oneToTen, .slots = 16,
                    .answer = {"1", "1", "2", "4", "1", "2", "3", "6", "1", "1", "5", "7", "2", "3", "4", "9"},
                    .stock = 5, .scale = 1, .wired = {1, 2, 3},
                    .instruction = "看图算连加：三个数加起来是几？把数字卡片拖到方框里。",
                    .task = Task::Add3});
    rows.push_back({.lesson = 17, .page = "tiandi3", .labels = oneToTen, .slots = 3,
                    .answer = {"4", "5", "9"}, .stock = 5, .scale = 1, .wired = {2, 3, 4},
                    .instruction = addText, .task = Task::Add});
    // Lesson 18: exercise pages 1 to 4 of four.
    rows.push_back({.lesson = 18, .page = "tiandi1", .labels = oneToFive, .slots = 2,
                    .answer = {"4", "2"}, .stock = 1, .scale = 1, .wired = {2},
                    .instruction = "数一数，两边各有几个？把数字卡片拖到方框里。",
                    .task = Task::Count});
    // With the printed 6 in front, the slots read 6+3-4=5.
    rows.push_back({.lesson = 18, .page = "tiandi2",
                    .labels = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-"},
                    .symbols = {{10, "shu1"}}, .slots = 5, .answer = {"+", "3", "-", "4", "5"},
                    .stock = 1, .scale = 1, .wired = {1, 2, 3},
                    .instruction = "看图填一填：来了几只，又走了几只，还剩几只？把符号和数字卡片拖到方框里。",
                    .task = Task::Mixed, .given = {6}});
    // One printed number opens each group of five slots: 10-4+3=9 and 8-2+3=9. The cards used
    // twice are "3", "9", "+" and "-", which are tiles 3, 9, 11 and 12, the ones the group lists.
    rows.push_back({.lesson = 18, .page = "tiandi3",
                    .labels = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "+", "-"},
                    .symbols = {{12, "shu1"}}, .slots = 10,
                    .answer = {"-", "4", "+", "3", "9", "-", "2", "+", "3", "9"},
                    .form = StockForm::SpecialTile, .stock = 1, .groups = {{{3, 9, 11, 12}, 2}},
                    .scale = 0.7, .wired = {2, 3, 4},
                    .instruction = "看图填一填：走了几只，又来了几只，现在有几只？把符号和数字卡片拖到方框里。", .task = Task::Mixed,
                    .given = {10, 8}});
    // The nine printed numbers make three sentences, 3+4=7, 2+6=8 and 5+1=6, one sign slot each.
    // "+" is needed three times; "-" gets the same stock, so the supply doesn't give the answer
    // away.
    rows.push_back({.lesson = 18, .page = "tiandi4", .labels = {"+", "-"}, .symbols = {{1, "shu1"}},
                    .slots = 3, .answer = {"+", "+", "+"}, .stock = 3, .scale = 1, .wired = {3},
                    .unwired = {2}, .instruction = "填上 + 或 -，让算式对起来。",
                    .task = Task::Signs, .given = {3, 4, 7, 2, 6, 8, 5, 1, 6}});
    // These rows go in after lesson 18, so the table is not sorted by lesson. Lookups must compare
    // the lesson number and not rely on position.
    addRowsOfLessons6to8(rows);
    addRowsOfLessons20to23(rows);
    return rows;
}

}  // namespace

// The table is built on the first call and never changes afterwards, so references and row
// pointers taken from it stay valid while the program runs. The builder reads this file's label
// constants, so don't call this from another file's static initialiser, which may run before they
// exist.
const std::vector<TileRow>& tilePages() {
    static const std::vector<TileRow> rows = makeRows();
    return rows;
}

// Both keys are needed, since names such as "lian1" and "tiandi4" recur across lessons. If two
// rows shared both, the earlier one would win. The sort page is not in this table; it comes from
// sortPage().
const TileRow* findTilePage(int lesson, const std::string& page) {
    for (const TileRow& r : tilePages())
        if (r.lesson == lesson && r.page == page) return &r;
    // Callers have to test for null before using the row.
    return nullptr;
}

// Number tiles take the first indexes and tools follow. Lesson 21's "tiandi5" has 20 labels and 2
// tools, so its valid tiles are 0 to 21.
int tileCount(const TileRow& row) { return int(row.labels.size() + row.tools.size()); }

int stockOf(const TileRow& row, int tile) {
    // This check also protects the PerTile case below, where a negative tile cast to size_t would
    // become a huge index.
    if (tile < 0 || tile >= tileCount(row)) {
        std::cerr << "tile table: lesson " << row.lesson << " " << row.page << " has no tile " << tile
                  << "\n";
        return 0;
    }
    switch (row.form) {
    case StockForm::Uniform:
        return row.stock;
    case StockForm::SpecialTile:
        // Groups are tried in order, so a tile listed twice takes the earlier stock. In lesson
        // 21's "tiandi5", tile 20 gets 5, tile 21 gets 20, and tile 0, named by no group, falls
        // through to the row's stock of 1.
        for (const StockGroup& g : row.groups)
            for (int t : g.tiles)
                if (t == tile) return g.stock;
        return row.stock;
    // `row.stock` plays no part in this form; a tile beyond the end of `perTile` is reported and
    // gets 0. In lesson 14's "lian1", tile 2 shows "5" and gets 4, the number of times the answer
    // uses it.
    case StockForm::PerTile:
        if (tile < int(row.perTile.size())) return row.perTile[size_t(tile)];
        std::cerr << "tile table: lesson " << row.lesson << " " << row.page << " gives no stock for tile "
                  << tile << "\n";
        return 0;
    }
    // Reached only if `form` holds none of the values handled above.
    return 0;
}

std::string symbolOf(const TileRow& row, int tile) {
    // The size is cast to int so that the difference can go negative for number tiles. With 20
    // labels, tile 20 gives 0, the first tool, and tile 4 gives -16 and goes on to the symbol map.
    int tool = tile - int(row.labels.size());
    if (tool >= 0 && tool < int(row.tools.size())) return row.tools[size_t(tool)];
    // There is no range check as in stockOf: an index outside the row gets "shu" too, unless the
    // map names it.
    auto it = row.symbols.find(tile);
    return it == row.symbols.end() ? "shu" : it->second;
}

const SortRow& sortPage() {
    // The lesson and page come from SortRow's defaults. SortCountPage::setup expects one target
    // for each of its six kinds, and jiance needs each to be at least 1 for an empty box to count
    // as wrong. The stock of 10 exceeds the largest target, 6, so a child can put in too many and
    // be judged wrong.
    static const SortRow row{.targets = {3, 5, 1, 6, 2, 4},
                             .stock = 10,
                             .instruction = "分一分：把东西放进和它一样的盒子里，盒子上写几就放几个。"};
    return row;
}

}  // namespace tiles
