/*
 * Builds the marks page's row once, on first use, and looks up rows and tile stocks in it.
 */
#include "pages/combined/tables/marks_table.h"

#include "pages/tools/tables/find_row.h"

namespace combined {

int stockOf(const MarksRow& row, int tile) {
    auto it = row.stocks.find(tile);
    return it == row.stocks.end() ? row.stock : it->second;
}

const std::vector<MarksRow>& marksPages() {
    static const std::vector<MarksRow> rows = [] {
        std::vector<MarksRow> v;
        MarksRow r;  // a teen number and a single digit: mark the sums that make 18, then sixteen sums
        r.lesson = 22, r.page = "tiandi3";
        r.labels = {"3", "5", "6", "7", "15", "18", "19", "20"};
        // These stocks match the answers exactly: 3 and 5 are needed four times, 7 and 20 twice,
        // and the other labels once. Changing a sum or its missing term can change these counts.
        r.stock = 1, r.stocks = {{0, 4}, {1, 4}, {3, 2}, {7, 2}}, r.scale = 0.6;
        r.sums = {{12, 3, 15, 1}, {11, 4, 15, 2}, {13, 5, 18, 1}, {17, 3, 20, 2},
                  {5, 12, 17, 0},  {11, 7, 18, 1}, {16, 3, 19, 1}, {16, 2, 18, 2},
                  {13, 6, 19, 1},  {14, 5, 19, 2}, {3, 14, 17, 0}, {15, 5, 20, 1},
                  {13, 7, 20, 2},  {7, 12, 19, 0}, {14, 5, 19, 1}, {11, 3, 14, 1}};
        // The answers are derived from the sums, so {12, 3, 15, 1} leaves out b and gives "3".
        for (const MissingSum& s : r.sums) r.duiArr.push_back(std::to_string(s.value()));
        r.cards = {"15+3", "14+5", "12+6", "13+4", "11+7"}, r.cardTarget = 18;
        // Entered by hand in card order: 15+3, 12+6 and 11+7 make 18, the others 19 and 17.
        r.BduiArr = {1, 0, 1, 0, 1};
        r.wired = {2, 3, 4};
        r.instruction = "拿起笔，给得数是18的算式打上记号；再把数字卡拖到方框里，算一算。";
        v.push_back(r);
        return v;
    }();
    return rows;
}

const MarksRow* findMarksPage(int lesson, const std::string& page) { return tools::findRow(marksPages(), lesson, page); }

}  // namespace combined
