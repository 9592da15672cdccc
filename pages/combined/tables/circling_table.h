#pragma once
// The circling practice page's row: a crayon arms circling, one of four pictures is circled, and
// one row of slots is filled with number tiles and compared with its answer row. Plain data, read by
// the page behaviour and by the content generator, so the pictures and sums drawn are the ones judged.
#include <string>
#include <vector>

namespace combined {

// A picture or a sum: `all` things, `away` of them crossed out (taken away).
struct TakeAway {
    int all = 0;
    int away = 0;
    int left() const { return all - away; }
};

struct CirclingRow {
    int lesson = 0;
    std::string page;
    std::vector<std::string> labels;   // shuArr: label k is written into a<k>
    std::vector<int> stocks;           // one stock per tile
    double scale = 1;                  // every clone's scale
    std::vector<int> picCurrentFrame;  // per picture btnP<k>: 1 plain, 2 circled
    std::vector<std::string> duiArr;   // the answer row of sa0..
    std::vector<TakeAway> pictures;    // what each picture shows
    int asked = 0;                     // the question: the picture with this many left
    std::vector<TakeAway> sums;        // per slot: the subtraction whose difference it takes
    std::string instruction;
};

int stockOf(const CirclingRow& row, int tile);  // 1 for a tile the row gives no stock
const CirclingRow& circlingPage();

}  // namespace combined
