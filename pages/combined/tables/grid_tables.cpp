/*
 * Builds the tile pages' rows once and answers lookups on them. findGridPage picks a row from
 * gridPages by lesson and page; stockOf, scaleOf, symbolOf and slotSymbolOf then read that row and
 * fall back to a default for an index its map does not name. Tile indices count from 0, so with
 * labels from digits(1, n) tile k shows k + 1. A row that fills answer is a one-row page: isGrid
 * turns false, and its rule and rows keep their defaults.
 */
#include "pages/combined/tables/grid_table.h"

#include "pages/tools/tables/find_row.h"

namespace combined {

// The count includes the whole where it has a slot of its own: R3 is the whole and two parts, R5
// the whole and four parts, and the two R2 rules have just the parts. The return after the switch
// covers a value outside the enumerators.
int slotsOf(Rule r) {
    switch (r) {
    case Rule::R3: return 3;
    case Rule::R5: return 5;
    case Rule::R2:
    case Rule::R2chu: return 2;
    }
    return 2;
}

// The bound of 26 keeps the letter within a to z. 4 gives sa, sb, sc, sd; zero or less gives an
// empty list.
std::vector<std::string> rowPrefixes(int rows) {
    std::vector<std::string> out;
    for (int r = 0; r < rows && r < 26; ++r) out.push_back(std::string("s") + char('a' + r));
    return out;
}

// Presence in the map decides, not the value, so an entry of 0 still overrides the row's general
// stock.
int stockOf(const GridRow& row, int tile) {
    auto it = row.stocks.find(tile);
    return it == row.stocks.end() ? row.stock : it->second;
}

double scaleOf(const GridRow& row, int tile) {
    auto it = row.scales.find(tile);
    return it == row.scales.end() ? 1.0 : it->second;
}

std::string symbolOf(const GridRow& row, int tile) {
    auto it = row.symbols.find(tile);
    return it == row.symbols.end() ? "shu" : it->second;
}

std::string slotSymbolOf(const GridRow& row, int slot) {
    auto it = row.slotSymbols.find(slot);
    return it == row.slotSymbols.end() ? "shu" : it->second;
}

namespace {

// Both ends are included; a reversed range gives an empty list.
std::vector<std::string> digits(int from, int to) {
    std::vector<std::string> out;
    for (int d = from; d <= to; ++d) out.push_back(std::to_string(d));
    return out;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the pointers
// findGridPage hands out stay valid.
const std::vector<GridRow>& gridPages() {
    static const std::vector<GridRow> rows = [] {
        std::vector<GridRow> v;
        {
            GridRow r;  // splits of 5 beside five counters
            // Four rows of two slots need eight tiles, and 1+4, 2+3, 3+2, 4+1 use each digit
            // exactly twice, which is the stock.
            r.lesson = 5, r.page = "tiandi1", r.labels = digits(1, 4), r.stock = 2, r.rows = 4, r.rule = Rule::R2;
            r.daArr = {5, 5, 5, 5}, r.wired = {2}, r.tool = Tool::Counters, r.counters = 5;
            r.instruction = "5可以分成几和几？用圆片摆一摆，再把数字卡拖到方框里。";
            v.push_back(r);
        }
        {
            GridRow r;  // a different whole in each row, pictures to colour freely
            r.lesson = 5, r.page = "tiandi2", r.labels = digits(1, 4), r.stock = 5, r.rows = 4, r.rule = Rule::R2;
            r.daArr = {2, 3, 4, 5}, r.wired = {1, 2, 3}, r.tool = Tool::ColourPens, r.huaNum = 13;
            r.instruction = "每个数可以分成几和几？把数字卡拖到方框里，还可以给气球涂上颜色。";
            v.push_back(r);
        }
        {
            GridRow r;  // sort the things, then split 5 with the given part in each row
            r.lesson = 5, r.page = "tiandi3", r.labels = digits(1, 4), r.stock = 2, r.rows = 4, r.rule = Rule::R2chu;
            r.daArr = {5, 5, 5, 5}, r.chuArr = {1, 2, 3, 4}, r.wired = {2, 3, 4}, r.tool = Tool::SortBoxes;
            // The counts add up to 10 of the 20 objects, so a right answer leaves half of them out
            // of the boxes.
            r.boxDaArr = {2, 3, 4, 1};
            r.instruction = "把东西放进同样的篮子里，篮子上写几就放几个；再把5分成两个数，一个是橙色的数。";
            v.push_back(r);
        }
        {
            GridRow r;  // 6 is split four ways: 6 = a + b
            // Tile 5 shows 6, the whole that R3 wants in the first slot of each of the four rows,
            // hence its stock of 4.
            r.lesson = 13, r.page = "tiandi2", r.labels = digits(1, 6), r.stock = 2, r.stocks = {{5, 4}}, r.rows = 4;
            r.rule = Rule::R3, r.daArr = {6, 6, 6, 6}, r.wired = {1, 2, 3}, r.tool = Tool::Pen;
            r.instruction = "6可以分成几和几？可以用笔画一画，再把数字卡拖到方框里。";
            v.push_back(r);
        }
        {
            GridRow r;  // five ways to make 7
            r.lesson = 13, r.page = "tiandi3", r.labels = digits(1, 7), r.stock = 2, r.stocks = {{5, 4}}, r.rows = 5;
            r.rule = Rule::R2, r.daArr = {7, 7, 7, 7, 7}, r.wired = {2, 3, 4}, r.tool = Tool::Pen;
            r.instruction = "几和几合起来是7？可以用笔画一画，再把数字卡拖到方框里。";
            v.push_back(r);
        }
        {
            GridRow r;  // 8 = a + b = b + a, four rows, eight counters
            // Tile 7 shows 8, needed once per row. Tile 3 shows 4, and the row 8 = 4 + 4 = 4 + 4
            // takes four of them at once; a split such as 1 + 7 = 7 + 1 takes two of each part.
            r.lesson = 14, r.page = "tiandi2", r.labels = digits(1, 8), r.stock = 2, r.stocks = {{3, 4}, {7, 4}};
            r.rows = 4, r.rule = Rule::R5, r.daArr = {8, 8, 8, 8}, r.wired = {1, 2, 3}, r.tool = Tool::Counters;
            r.counters = 8;
            r.instruction = "用圆片摆一摆，8可以分成几和几？每行写出两道加法算式。";
            v.push_back(r);
        }
        {
            GridRow r;  // 9 = a + b = b + a, three rows
            // Tile 8 shows 9, the whole, needed once in each of the three rows.
            r.lesson = 14, r.page = "tiandi3", r.labels = digits(1, 9), r.stock = 2, r.stocks = {{8, 3}}, r.rows = 3;
            r.rule = Rule::R5, r.daArr = {9, 9, 9}, r.wired = {2, 3, 4}, r.tool = Tool::Pen;
            r.instruction = "9可以分成几和几？可以用笔画一画，每行写出两道加法算式。";
            v.push_back(r);
        }
        {
            GridRow r;  // circles red, rectangles blue, stars yellow; three of each
            r.lesson = 9, r.page = "tiandi2", r.labels = digits(1, 5), r.stock = 4, r.tool = Tool::ColourPens;
            // Frames 2, 3 and 4 each occur three times in seArr, which is what the answer counts;
            // change both together. The stock of 4 covers the three 3s.
            r.huaNum = 9, r.seArr = {2, 3, 4, 3, 4, 2, 4, 2, 3}, r.answer = {"3", "3", "3"}, r.wired = {1, 2, 3};
            r.task = Task::CountShapes;
            r.instruction = "圆形涂红色，长方形涂蓝色，五角星涂黄色；再数一数，每种图形各有几个？";
            v.push_back(r);
        }
        {
            GridRow r;  // the number line from 1 to 10 with 1, 5 and 8 printed
            r.lesson = 15, r.page = "tiandi3", r.labels = digits(1, 10), r.stock = 1, r.tool = Tool::Pen, r.width = 10;
            // given and answer together must make up 1 to 10 without overlap. The tiles 1, 5 and 8
            // are left over.
            r.given = {1, 5, 8}, r.answer = {"2", "3", "4", "6", "7", "9", "10"}, r.wired = {2, 3, 4};
            r.task = Task::NumberLine;
            r.instruction = "从1数到10，把缺少的数按顺序填到方框里；可以用笔画一画。";
            v.push_back(r);
        }
        {
            GridRow r;  // whole hours red, half hours blue; the hour hand's number, then three times
            r.lesson = 24, r.page = "tiandi1", r.labels = {"2", "4", "8", "11", "3 00", "9 00", "12 30"}, r.stock = 1;
            // Tile 6 is not named, so symbolOf gives it shu.
            r.symbols = {{0, "shu3"}, {1, "shu3"}, {2, "shu3"}, {3, "shu3"}, {4, "shu1"}, {5, "shu2"}};
            r.scales = {{0, 0.6}, {1, 0.6}, {2, 0.6}, {3, 0.6}};
            r.slotSymbols = {{0, "shu3"}, {1, "shu3"}, {2, "shu3"}, {3, "shu3"}, {4, "shu1"}, {5, "shu1"}, {6, "shu1"}};
            r.tool = Tool::ColourPens, r.huaNum = 6, r.seArr = {2, 3, 2, 2, 3, 2};
            // Each answer uses one of the seven labels once, matching the stock of 1; the texts
            // must agree with the labels to the space, as in "9 00".
            r.answer = {"4", "11", "2", "8", "9 00", "12 30", "3 00"}, r.wired = {2}, r.task = Task::ClockTimes;
            r.instruction = "整点涂红色，半点涂蓝色；看时针指着几，每个钟是几时。";
            v.push_back(r);
        }
        return v;
    }();
    return rows;
}

const GridRow* findGridPage(int lesson, const std::string& page) { return tools::findRow(gridPages(), lesson, page); }

}  // namespace combined
