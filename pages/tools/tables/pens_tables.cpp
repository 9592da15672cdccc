// The page tables of the pen pages. The answer values are lesson content; each page's picture is
// generated from the same row, so it asks exactly what the row's flags and colour answer judge.
#include <cctype>

#include "pages/tools/tables/find_row.h"
#include "pages/tools/tables/pens_table.h"

namespace tools {

// The position in colours is the pen's number, so red belongs to pen0 and blue to pen1. PenPage
// also takes the number of pens from the length of this list, so a third colour would ask for a
// third pen. The one-pen row uses just its first colour.
const std::vector<PenRow>& penPages() {
    static const std::vector<PenRow> rows = {
        {.lesson = 24, .page = "tiandi2", .form = PenForm::TwoPens, .width = 5,
         .colours = {0xFF0000, 0x0099FF}, .wired = {1, 2, 3},
         .instruction = "拿红笔画时针，拿蓝笔画分针：在钟面上画出下面的时间。",
         .task = DrawTask::ClockHands, .given = {3, 6, 9}},
        {.lesson = 14, .page = "tiandi5", .form = PenForm::HeldFromSetup, .width = 10,
         .colours = {0xFF0000}, .wired = {4, 5, 6},
         .instruction = "用笔把左边的一组和右边的一组分别圈起来，再说一说合起来有几条鱼。",
         .task = DrawTask::CircleGroups, .given = {4, 3}},
    };
    return rows;
}

// These rows carry no answer, only what the picture shows: one group of 10, or two groups of 5 and
// 3 to compare.
const std::vector<CanvasRow>& canvasPages() {
    static const std::vector<CanvasRow> rows = {
        {.lesson = 12, .page = "tiandi1", .wired = {2},
         .instruction = "拿起笔，在方框里画圆圈：苹果有几个，就画几个圆圈。",
         .task = DrawTask::DrawCircles, .given = {10}},
        {.lesson = 12, .page = "tiandi2", .wired = {1, 2, 3},
         .instruction = "拿起笔，画一条线把10个草莓分成两堆，说一说10可以分成几和几。",
         .task = DrawTask::SplitGroup, .given = {10}},
        {.lesson = 4, .page = "tiandi1", .wired = {2},
         .instruction = "比一比，哪边多？拿起笔，把多的一边圈起来。",
         .task = DrawTask::CircleMore, .given = {5, 3}},
    };
    return rows;
}

// Flags and cards are parallel and hold count entries each. In the ValueIs rows a flag is 1
// exactly where the card's sum equals target: with target 16, "11+5" has 1 and "12+3" has 0. Entry
// 0 belongs to mark first, so in lesson 8, where first is 1, "3-3" is the card of a1.
const std::vector<MarkRow>& markPages() {
    // The LightStars row has no flags, which makes judged() false; its target of 5 repeats the
    // number in the instruction.
    static const std::vector<MarkRow> rows = {
        {.lesson = 20, .page = "tiandi3", .first = 0, .count = 20, .rule = TapRule::ToggleWhileHeld, .pen = true,
         .flags = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0},
         .wired = {2, 3, 4},
         .instruction = "拿起笔，找出得数是16的算式点一点；点错了再点一下就取消。",
         .task = MarkTask::ValueIs, .target = 16,
         .cards = {"12+3", "11+5", "13+2", "14+4", "10+7", "15+1", "12+5", "11+3", "13+5", "16+2",
                   "14+2", "12+6", "17+1", "11+7", "13+4", "10+5", "12+4", "15+3", "11+8", "14+5"}},
        {.lesson = 8, .page = "tiandi1", .first = 1, .count = 6, .rule = TapRule::ShowWhileHeld, .pen = true,
         .flags = {1, 0, 1, 0, 0, 1}, .restartPutsPenDown = true, .wired = {2},
         .instruction = "拿起笔，找出得数是0的算式点一点。",
         .task = MarkTask::ValueIs, .target = 0,
         .cards = {"3-3", "4-0", "5-5", "2-1", "0+3", "1-1"}},
        {.lesson = 12, .page = "tiandi5", .first = 0, .count = 36, .rule = TapRule::Toggle,
         .flags = {1, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,
                   1, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0},
         .wired = {4}, .unwired = {2},
         .instruction = "得数是10的算式点一点，点错了再点一下就取消。",
         .task = MarkTask::ValueIs, .target = 10,
         .cards = {"7+3", "3+7", "7+3", "1+8", "5+1", "0+10", "4+5", "8+1", "2+6", "2+8", "3+7", "1+6",
                   "6+3", "4+6", "3+5", "6+4", "4+4", "7+2", "5+5", "5+3", "4+2", "8+2", "2+7", "2+5",
                   "4+6", "3+6", "9+1", "6+4", "1+9", "1+9", "2+8", "10+0", "5+4", "3+4", "8+2", "6+2"}},
        {.lesson = 3, .page = "tiandi2", .first = 1, .count = 10, .rule = TapRule::Show,
         .wired = {1, 2, 3},
         .instruction = "数一数，点一点：点亮5颗星星。",
         .task = MarkTask::LightStars, .target = 5},
    };
    return rows;
}

// The colour answer follows from what each picture shows, so edit both together. In lesson 10, 6
// dots call for frame 2 and 7 dots for frame 3. In lesson 12, a sum of 10 calls for frame 2 and
// any other stays at 1. On the Record page 3 fish mean 2 and 5 fish mean 3. The Apples row has no
// seArr; its cards come to 5 or 7, three of each, matching cardValues.
const std::vector<ColourRow>& colourPages() {
    static const std::vector<ColourRow> rows = {
        {.lesson = 10, .page = "tiandi1", .form = ColourForm::Plain, .huaNum = 8,
         .seArr = {2, 3, 3, 2, 3, 2, 2, 3}, .wired = {2},
         .instruction = "数一数：有6个点的气球涂红色，有7个点的气球涂蓝色。",
         .given = {6, 7, 7, 6, 7, 6, 6, 7}},
        {.lesson = 12, .page = "tiandi4", .form = ColourForm::Card, .huaNum = 13,
         .seArr = {2, 1, 2, 1, 2, 2, 1, 2, 1, 2, 1, 2, 1}, .cardTarget = 2, .wired = {3, 4, 5},
         .instruction = "得数是10的算式涂红色；再把卡片10拖到10个苹果旁边的框里。",
         .cards = {"3+7", "4+5", "6+4", "2+6", "5+5", "1+9", "3+4", "8+2", "7+2", "2+8", "6+3", "9+1", "5+4"}},
        {.lesson = 3, .page = "tiandi3", .form = ColourForm::Record, .huaNum = 5,
         .seArr = {2, 3, 3, 2, 3}, .wired = {2, 3, 4},
         .instruction = "数一数：有3条鱼的盘子涂红色，有5条鱼的盘子涂黄色。",
         .given = {3, 5, 5, 3, 5}},
        {.lesson = 13, .page = "tiandi1", .form = ColourForm::Apples, .huaNum = 2, .wired = {2},
         .instruction = "拿起笔给两个苹果涂上颜色，再把算式卡片拖到和它得数一样的苹果上。",
         .cards = {"2+3", "4+3", "1+4", "5+2", "3+2", "6+1"}, .cardValues = {5, 7}},
    };
    return rows;
}

// Lesson and page come from the struct's defaults. The pairs come to 6, 3 and 8, and the last card
// to 4, so it matches none; a new sum must keep the pairs' values distinct.
const CrayonRow& crayonPage() {
    static const CrayonRow row{
        .instruction = "得数相同的两张卡片涂同一种颜色，三对用三种颜色，剩下一张不涂。",
        .cards = {"2+3+1", "9-2-1", "10-3-4", "1+1+1", "4+2+2", "10-1-1", "5+2-3"}};
    return row;
}

// The two lists run in parallel over b1..b8: a count of 8 goes with frame 2, 9 with frame 3 and 7
// with frame 1.
const StampRow& stampPage() {
    static const StampRow row{
        .instruction = "有8只的盖红花，有9只的盖蓝星，其他的不盖；盖错了用橡皮章擦掉。",
        .duiFrames = {2, 3, 1, 2, 3, 3, 2, 1},
        .counts = {8, 9, 7, 8, 9, 9, 8, 7}};
    return row;
}

// This and the three lookups below return a pointer into a table that lives as long as the
// program, or null when no row matches.
const PenRow* findPenPage(int lesson, const std::string& page) { return findRow(penPages(), lesson, page); }
const CanvasRow* findCanvasPage(int lesson, const std::string& page) { return findRow(canvasPages(), lesson, page); }
const MarkRow* findMarkPage(int lesson, const std::string& page) { return findRow(markPages(), lesson, page); }
const ColourRow* findColourPage(int lesson, const std::string& page) { return findRow(colourPages(), lesson, page); }

// Works from left to right with the sign of the coming number held aside: "10-3-4" runs 10, 7, 3.
int valueOf(const std::string& sum) {
    int total = 0, sign = 1;
    size_t i = 0;
    // Without this check an empty text would skip the loop and come out as 0.
    if (sum.empty()) return -1;
    while (i < sum.size()) {
        // A number must start here, so a leading sign, a doubled operator or a space is refused.
        // The cast matters because isdigit is undefined for negative char values, which bytes of
        // non-ASCII text can be.
        if (!std::isdigit(static_cast<unsigned char>(sum[i]))) return -1;
        int v = 0;
        while (i < sum.size() && std::isdigit(static_cast<unsigned char>(sum[i]))) {
            v = v * 10 + (sum[i] - '0');
            // Tested after every digit, so v is at most 1000 before the next multiplication and
            // cannot overflow.
            if (v > 1000) return -1;
            ++i;
        }
        total += sign * v;
        if (i == sum.size()) break;
        if (sum[i] != '+' && sum[i] != '-') return -1;
        sign = sum[i] == '+' ? 1 : -1;
        // Refuses a trailing operator: "5+" would otherwise leave the loop and return 5.
        if (++i == sum.size()) return -1;
    }
    // The total may dip below zero on the way, as in "1-3+5", which gives 3. A negative end result
    // returns -1, the same as malformed text.
    return total < 0 ? -1 : total;
}

}  // namespace tools
