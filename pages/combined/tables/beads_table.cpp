#include "pages/combined/tables/beads_table.h"

#include <algorithm>

#include "pages/tools/tables/find_row.h"

namespace combined {

int stockOf(const BeadsRow& row, int tile) { return tile == row.specialTile ? row.specialStock : row.stock; }

namespace {

// The strip's numbers that are not printed, each as its tens digit and its ones digit.
std::vector<std::string> missingDigits(const BeadsRow& r) {
    std::vector<std::string> out;
    for (int n = r.stripFrom; n <= r.stripTo; ++n) {
        if (std::find(r.printed.begin(), r.printed.end(), n) != r.printed.end()) continue;
        out.push_back(std::to_string(n / 10));
        out.push_back(std::to_string(n % 10));
    }
    return out;
}

}  // namespace

const std::vector<BeadsRow>& beadsPages() {
    static const std::vector<BeadsRow> rows = [] {
        std::vector<BeadsRow> v;
        BeadsRow r;  // lay 13, 16 and 12 on the counters; the teen numbers in order
        r.lesson = 20, r.page = "tiandi5";
        r.labels = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
        r.specialTile = 0, r.specialStock = 5, r.stock = 1, r.scale = 1;
        r.shi_duiArr = {1, 1, 1};
        r.ge_duiArr = {3, 6, 2};
        r.stripFrom = 11, r.stripTo = 19, r.printed = {11, 13, 15, 17, 19};
        r.duiArr = missingDigits(r);  // 12, 14, 16, 18
        r.wired = {4}, r.unwired = {2};
        r.instruction = "用珠子在计数器上拨出卡片上的数；再按顺序填数，两张数字卡片拼成一个数。";
        v.push_back(r);
        return v;
    }();
    return rows;
}

const BeadsRow* findBeadsPage(int lesson, const std::string& page) { return tools::findRow(beadsPages(), lesson, page); }

}  // namespace combined
