#include "pages/combined/tables/circling_table.h"

namespace combined {

int stockOf(const CirclingRow& row, int tile) {
    return tile >= 0 && tile < int(row.stocks.size()) ? row.stocks[size_t(tile)] : 1;
}

const CirclingRow& circlingPage() {
    // Lesson 23 is the teens minus ones: the circled picture keeps 12 of its 14 oranges, and each
    // slot takes the difference of a teen number minus a one-digit number.
    static const CirclingRow row{
        .lesson = 23,
        .page = "lian1",
        .labels = {"11", "12", "13", "14", "15"},
        .stocks = {2, 1, 3, 2, 2},
        .picCurrentFrame = {1, 2, 1, 1},
        .duiArr = {"13", "11", "14", "12", "15", "13", "14", "13"},
        .pictures = {{15, 2}, {14, 2}, {16, 5}, {17, 3}},
        .asked = 12,
        .sums = {{16, 3}, {18, 7}, {17, 3}, {19, 7}, {17, 2}, {15, 2}, {19, 5}, {14, 1}},
        .instruction = "先点一下蜡笔，再圈出还剩12个的那幅图；算一算，把得数拖到方框里。",
    };
    return row;
}

}  // namespace combined
