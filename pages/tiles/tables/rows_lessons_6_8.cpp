// The tile pages of lessons 6 to 8: additions and subtractions within 5 and the number 0, on the
// digit tiles "1" to "5" (lesson 8: "0" on). The answer values are lesson content; each page's
// picture is generated from the same row.
#include "pages/tiles/tables/rows.h"

namespace tiles {

namespace {

// Tile indexes start at 0, so tile k shows k + 1 on pages with these labels; perTile and the
// groups count by index, not by the number shown.
const std::vector<std::string> oneToFive{"1", "2", "3", "4", "5"};
// The unnamed namespace keeps this name to this file. Two other table files have an addText of
// their own, so a change here reaches only the lesson 6 rows.
const char* const addText = "看图列加法算式：把数字卡片拖到方框里。";
const char* const subText = "看图列减法算式：一共几个，划去几个，还剩几个？把数字卡片拖到方框里。";
const char* const leftText = "划去几个，还剩几个？把数字卡片拖到下面的方框里。";
const char* const splitText = "分一分：一共有几个？分成几和几？把数字卡片拖到方框里。";

}  // namespace

// Appends to the caller's list and leaves the rows already there alone. In each row every answer
// value is also a label, and its tile has at least as many copies as the answer uses; a row that
// broke this could not be filled in correctly.
void addRowsOfLessons6to8(std::vector<TileRow>& rows) {
    // Lesson 6, additions within 5: exercise pages 1, 2 and 4 of four, and the practice page.
    rows.push_back({.lesson = 6, .page = "tiandi1", .labels = oneToFive, .slots = 2, .answer = {"3", "3"},
                    .stock = 2, .scale = 1, .wired = {2},
                    .instruction = "数一数，两边各有几个？把数字卡片拖到方框里。", .task = Task::Count});
    // "3" stands in six of the 18 slots, so a stock below 6 would leave the last one without a
    // tile.
    rows.push_back({.lesson = 6, .page = "tiandi2", .labels = oneToFive, .slots = 18,
                    .answer = {"1", "2", "3", "2", "1", "3", "3", "1", "4", "1", "3", "4", "3", "2", "5", "2", "3", "5"},
                    .stock = 6, .scale = 1, .wired = {1, 2, 3}, .instruction = addText, .task = Task::Add});
    // perTile follows the order of the labels and matches the answer exactly: two "1", four "2",
    // and two each of "3", "4" and "5" make 12 copies for 12 slots.
    rows.push_back({.lesson = 6, .page = "lian1", .labels = oneToFive, .slots = 12,
                    .answer = {"2", "2", "4", "1", "2", "3", "2", "3", "5", "1", "4", "5"},
                    .form = StockForm::PerTile, .perTile = {2, 4, 2, 2, 2}, .scale = 1.2,
                    .instruction = addText, .task = Task::Add});
    // The triples are 1 + 4 = 5 and 3 + 1 = 4; "1" and "4" are each needed twice, hence the stock
    // of 2.
    rows.push_back({.lesson = 6, .page = "tiandi4", .labels = oneToFive, .slots = 6,
                    .answer = {"1", "4", "5", "3", "1", "4"}, .stock = 2, .scale = 1, .wired = {3},
                    .unwired = {2}, .instruction = addText, .task = Task::Add});
    // Lesson 7, subtractions within 5: exercise pages 1 to 4 of four, and the practice page.
    rows.push_back({.lesson = 7, .page = "tiandi1", .labels = oneToFive, .slots = 8,
                    .answer = {"2", "1", "2", "3", "2", "2", "1", "2"}, .stock = 5, .scale = 0.7,
                    .wired = {2}, .instruction = leftText, .task = Task::Left,
                    .given = {1, 2, 3, 1, 2, 1, 3, 2}});
    // The whole comes first in each triple: 5 splits into 2 and 3, then 4 into 1 and 3.
    rows.push_back({.lesson = 7, .page = "tiandi2", .labels = oneToFive, .slots = 6,
                    .answer = {"5", "2", "3", "4", "1", "3"}, .stock = 5, .scale = 1.2, .wired = {1, 2, 3},
                    .instruction = splitText, .task = Task::Split});
    // given needs one entry per slot. Slot 0 has 4 left and 1 gone, so its picture starts from 5
    // things; no slot's sum goes above 5.
    rows.push_back({.lesson = 7, .page = "tiandi3", .labels = oneToFive, .slots = 8,
                    .answer = {"4", "1", "3", "2", "3", "1", "2", "4"}, .stock = 5, .scale = 1.2,
                    .wired = {2, 3, 4}, .instruction = leftText, .task = Task::Left,
                    .given = {1, 3, 2, 3, 1, 2, 2, 1}});
    // One triple, 5 into 1 and 4, with three different values, so one copy of each tile is enough.
    rows.push_back({.lesson = 7, .page = "lian1", .labels = oneToFive, .slots = 3, .answer = {"5", "1", "4"},
                    .stock = 1, .scale = 1.2, .instruction = splitText, .task = Task::Split,
                    .titleExtra = TitleExtra::ClipAtNarrationEnd});
    // ops holds one sign per triple, so "--" reads the six slots as 5 - 2 = 3 and 4 - 1 = 3.
    rows.push_back({.lesson = 7, .page = "tiandi4", .labels = oneToFive, .slots = 6,
                    .answer = {"5", "2", "3", "4", "1", "3"}, .stock = 2, .scale = 1, .wired = {3},
                    .unwired = {2}, .instruction = subText, .task = Task::Ops, .ops = "--"});
    // Lesson 8, the number 0: exercise pages 3 and 4 of four, and the practice page.
    const std::vector<std::string> zeroToFive{"0", "1", "2", "3", "4", "5"};
    // The signs apply in order: 0 + 4 = 4, then 2 - 0 = 2. Each of the three values appears twice,
    // which the stock of 2 just covers.
    rows.push_back({.lesson = 8, .page = "tiandi3", .labels = zeroToFive, .slots = 6,
                    .answer = {"0", "4", "4", "2", "0", "2"}, .stock = 2, .scale = 1, .wired = {2, 3, 4},
                    .instruction = "看图列算式：有0的加法和减法。把数字卡片拖到方框里。", .task = Task::Ops,
                    .ops = "+-"});
    // Reads 3 + 0 = 3 and 3 - 3 = 0, which takes four copies of "3".
    rows.push_back({.lesson = 8, .page = "tiandi4", .labels = zeroToFive, .slots = 6,
                    .answer = {"3", "0", "3", "3", "3", "0"}, .stock = 5, .scale = 1.2, .wired = {3},
                    .unwired = {2}, .instruction = "看图列算式：一个也没有，就是0。把数字卡片拖到方框里。",
                    .task = Task::Ops, .ops = "+-"});
    // "0" is the answer of two slots and gets two copies. perTile must have an entry for each of
    // the eight labels, since stockOf reports a missing one and gives 0.
    rows.push_back({.lesson = 8, .page = "lian1", .labels = {"0", "1", "2", "3", "4", "5", "6", "7"}, .slots = 6,
                    .answer = {"0", "3", "0", "5", "1", "2"}, .form = StockForm::PerTile,
                    .perTile = {2, 1, 1, 1, 1, 1, 1, 1}, .scale = 1,
                    .instruction = "数一数，每个盘子里有几个？一个也没有就是0。", .task = Task::Count,
                    .titleExtra = TitleExtra::RaiseOnStart});
}

}  // namespace tiles
