// The props boards of the 24 lessons: each lesson's board parameters. What each prop shows is the
// content generator's choice; the counts, stocks, scales, labels and scroll limits live here.
#include "pages/presentation/tables/props_table.h"

namespace presentation {

namespace {

using Labels = std::vector<std::string>;

// Both ends count, so numbers(1, 10) gives the ten labels "1" to "10"; a from above to gives an
// empty list.
Labels numbers(int from, int to) {
    Labels out;
    for (int n = from; n <= to; ++n) out.push_back(std::to_string(n));
    return out;
}

// The time cards: one o'clock to half past twelve in half hours, first in digits, then in words.
const Labels timeCards{
    "1:00", "1:30", "2:00", "2:30", "3:00", "3:30", "4:00", "4:30", "5:00", "5:30", "6:00", "6:30",
    "7:00", "7:30", "8:00", "8:30", "9:00", "9:30", "10:00", "10:30", "11:00", "11:30", "12:00", "12:30",
    "一点", "一点半", "两点", "两点半", "三点", "三点半", "四点", "四点半", "五点", "五点半", "六点", "六点半",
    "七点", "七点半", "八点", "八点半", "九点", "九点半", "十点", "十点半", "十一点", "十一点半", "十二点", "十二点半",
};

// Every row below puts this sentence in front of its own text, so a change here changes the
// narration of all 24 boards.
const char* const open = "点一点右下角的学具盒，打开学具栏。";

// Each row is filled by position, so its values must stay in the order of BoardRow's fields, and
// its ranges must run without gap or overlap up to toyNum - 1. Lesson 5, for example, has 9 props:
// 0 and 1 yield 20 clones each, 2 to 8 yield 5 each, all at scale 1.
std::vector<BoardRow> makeRows() {
    auto text = [](const std::string& what) { return open + what; };
    // These are the 23 cards of lesson 21: props 0 to 19 show "1" to "20", then 20, 21 and 22 show
    // ">", "<" and "=", which fills that board's first range, 0 to 22, exactly.
    Labels compare = numbers(1, 20);
    compare.insert(compare.end(), {">", "<", "="});
    return {
        {1, 13, -939.25, {{0, 4, 1, 1}, {5, 12, 2, 1}}, {}, false, false,
         text("把小动物和花草树木拖到学具栏外，摆一摆，数一数。")},
        {2, 32, -1256.3, {{0, 18, 2, 1}, {19, 28, 2, 2}, {29, 31, 2, 1}}, {}, false, false,
         text("摆出两排东西，一个对一个，比一比谁多谁少。")},
        {3, 29, -1024.25, {{0, 9, 2, 1}, {10, 28, 1, 1}}, numbers(1, 10), false, false,
         text("摆几个东西，再找出和它同样多的数字卡片。")},
        {4, 10, -2012.5, {{0, 9, 1, 1}}, {}, false, false,
         text("把大的和小的拖出来，比一比哪个大，哪个小。")},
        {5, 9, -238.05, {{0, 1, 1, 20}, {2, 8, 1, 5}}, {}, false, false,
         text("让小动物排好队，说一说谁排第几。")},
        {6, 11, -329.1, {{0, 10, 1, 10}}, {}, false, false,
         text("左边摆几个，右边摆几个，合起来是几个？")},
        {7, 12, -329.1, {{0, 11, 1, 10}}, {}, false, false,
         text("先摆几个，再拿走几个，还剩几个？")},
        {8, 16, -960.35, {{0, 13, 2, 1}, {14, 15, 1, 20}}, {}, false, false,
         text("一个也没有，就用0表示。摆一摆，说一说。")},
        {9, 25, -1348.35,
         {{0, 9, 2, 5}, {10, 10, 1, 2}, {11, 11, 1, 4}, {12, 12, 1, 2}, {13, 13, 1, 1}, {14, 15, 1, 2},
          {16, 18, 1, 1}, {19, 19, 1, 2}, {20, 24, 1, 1}},
         numbers(1, 10), true, false, text("把立体图形拖出来，点一点旋转按钮转一转，数一数有几个。")},
        {10, 22, -722.15, {{0, 21, 2, 1}}, numbers(1, 10), false, false,
         text("摆出6个和7个，再找出数字卡片6和7。")},
        {11, 12, -274.05, {{0, 11, 2, 1}}, {}, false, false, text("摆出8个和9个，数一数，比一比。")},
        {12, 20, -2614.9, {{0, 19, 1, 1}}, {}, false, false, text("数一数每张卡片上有几个点，找出和它相同的数字。")},
        {13, 13, -502, {{0, 6, 1.5, 10}, {7, 7, 1.5, 36}, {8, 11, 1.5, 10}, {12, 12, 1.5, 5}}, {}, false, false,
         text("摆两堆东西，合起来数一数，一共有几个。")},
        {14, 28, -784.2, {{0, 15, 1.5, 10}, {16, 25, 1.5, 1}, {26, 27, 1, 5}}, {}, false, false,
         text("摆一幅图，再用数字卡片和符号卡片列出加法算式。")},
        {15, 39, -1881.6, {{0, 19, 1, 1}, {20, 34, 1.5, 5}, {35, 38, 1.5, 10}}, {}, false, false,
         text("把东西分一分类，每一类有几个？用圆片记一记。")},
        {16, 18, -368.1, {{0, 13, 1.5, 5}, {14, 17, 1.5, 10}}, {}, false, false,
         text("用圆片摆一摆，再用数字卡片和符号卡片列出算式。")},
        {17, 36, -666.15, {{0, 9, 1.5, 1}, {10, 29, 1.5, 3}, {30, 32, 1.5, 6}, {33, 34, 1.5, 20}, {35, 35, 1.5, 3}},
         {}, false, false, text("先来几只，又来几只，再来几只，一共有几只？")},
        {18, 53, -1062.1,
         {{0, 9, 1.5, 1}, {10, 29, 1.5, 3}, {30, 32, 2, 6}, {33, 34, 1, 20}, {35, 52, 1.5, 1}}, {}, false, false,
         text("车上有几人，下去几人，又上来几人？摆一摆，列出算式。")},
        {19, 8, -10, {{0, 7, 2, 3}}, {}, false, false, text("用一捆小棒和几根小棒，摆出11到20各数。")},
        {20, 23, -604.15, {{0, 9, 1, 1}, {10, 19, 3, 1}, {20, 22, 0.5, 20}}, {}, false, false,
         text("用小棒摆一摆十几加几，再找出得数卡片。")},
        {21, 38, -893, {{0, 22, 4, 2}, {23, 37, 0.8, 2}}, compare, false, false,
         text("拖出两张数字卡片，在中间放上大于号、小于号或等于号。")},
        {22, 52, -2048.5, {{0, 29, 1.5, 1}, {30, 31, 1.5, 6}, {32, 51, 1.5, 1}}, {}, true, false,
         text("先把9凑成10，再算一算。点一点旋转按钮，可以把学具转一转。")},
        {23, 26, -662.15, {{0, 19, 1, 2}, {20, 21, 1, 6}, {22, 24, 1, 20}, {25, 25, 1, 10}}, {}, false, false,
         text("用圆片凑十，算一算8、7、6加几。")},
        {24, 48, -527.15, {{0, 47, 2, 1}}, timeCards, false, true,
         text("拨一拨钟面上的时针和分针，再找出写着这个时间的卡片。")},
    };
}

}  // namespace

// The rows are built on the first call and kept until the program ends, so pointers into them stay
// valid. The first call must not come from another file's static initialiser, because makeRows
// copies timeCards, which is itself built at start-up.
const std::vector<BoardRow>& propsBoards() {
    static const std::vector<BoardRow> rows = makeRows();
    return rows;
}

// Gives the first row with this lesson number, or nullptr when there is none, as for 0 or 25.
const BoardRow* findBoard(int lesson) {
    // The loop variable is a reference so that &r points into the lasting table, not at a copy
    // that dies with the loop.
    for (const BoardRow& r : propsBoards())
        if (r.lesson == lesson) return &r;
    return nullptr;
}

// Both ends belong to a range: in lesson 9, prop 10 falls in {10, 10, 1, 2} and so gets scale 1
// and 2 clones. The pointer leads into row and is valid no longer than row is.
const PropRange* rangeOf(const BoardRow& row, int k) {
    for (const PropRange& r : row.ranges)
        if (k >= r.first && k <= r.last) return &r;
    return nullptr;
}

// Labels go to the leading props: lesson 3 has 29 props and 10 labels, so 0 to 9 are labelled and
// 10 to 28 are not. An empty list labels none.
bool labelled(const BoardRow& row, int k) { return k >= 0 && k < int(row.labels.size()); }

}  // namespace presentation
