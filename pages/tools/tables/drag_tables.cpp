// The page tables of the drag pages.
#include "pages/tools/tables/drag_table.h"

#include "pages/tools/tables/find_row.h"

namespace tools {

// The lists spots, counts and things run in parallel, one entry per hotspot, and must stay the
// same length and order. In a Count row the spot text is the count written out: in lesson 1
// tiandi1 the card "3" is right on b1 and b6, both over groups of 3, and "5" has no card. In a
// Compare row the counts are read in pairs: 5 and 3 give "多", "少", then 2 and 4 give "少", "多".
const std::vector<CardRow>& cardPages() {
    // Built at the first call and kept until the program ends, so the row pointers handed out by
    // findCardPage stay valid. Designated initializers must follow the order in which the struct
    // declares its fields; a field left out keeps its default.
    static const std::vector<CardRow> rows = {
        {.lesson = 1, .page = "tiandi1",
         .cards = {"1", "2", "3", "4"},
         .spots = {"3", "1", "4", "2", "5", "3", "2", "1"},
         .counts = {3, 1, 4, 2, 5, 3, 2, 1},
         .things = {"🍎", "🐥", "🌸", "🐟", "⭐", "🎈", "🚗", "🐞"},
         .wired = {2},
         .task = CardTask::Count,
         .instruction = "数一数，把数字卡片拖到和它一样多的图上。"},
        {.lesson = 1, .page = "tiandi3",
         .cards = {"2", "5"},
         .spots = {"4", "2", "3", "5", "1", "3"},
         .counts = {4, 2, 3, 5, 1, 3},
         .things = {"🍐", "🐦", "🌼", "🍓", "🐰", "🚌"},
         .wired = {2, 3, 4},
         .task = CardTask::Count,
         .instruction = "数一数，把数字卡片拖到对的图上。"},
        {.lesson = 1, .page = "lian1",
         .cards = {"3"},
         .spots = {"2", "4", "3", "5", "1"},
         .counts = {2, 4, 3, 5, 1},
         .things = {"🐟", "🍎", "🐥", "🌸", "🎈"},
         .localRestartInPlace = true,
         .task = CardTask::Count,
         .instruction = "哪一幅图有3个？把卡片拖过去。"},
        {.lesson = 2, .page = "tiandi1",
         .cards = {"多", "少"},
         .spots = {"多", "少", "少", "多"},
         .counts = {5, 3, 2, 4},
         .things = {"🐰", "🥕", "🐔", "🥚"},
         .wired = {2},
         .task = CardTask::Compare,
         .instruction = "比一比，哪一行多，哪一行少？把卡片拖到那一行旁边。"},
    };
    return rows;
}

// The page name alone is not enough: "tiandi1" stands under both lesson 1 and lesson 2.
const CardRow* findCardPage(int lesson, const std::string& page) { return findRow(cardPages(), lesson, page); }

// The order of items carries the answer, since split only counts from the front. With split = 3,
// the first three sums (5+3, 6+2, 4+4) make 8 and belong in b1; the other four make 9 and belong
// in b2. A sum added or moved must stay on its side of the split, or split must change with it.
const SortDropRow& sortDropPage() {
    static const SortDropRow row{
        .lesson = 13, .page = "lian1",
        .items = {"5+3", "6+2", "4+4", "5+4", "6+3", "7+2", "8+1"},
        .split = 3,
        .bins = {"得数是8", "得数是9"},
        .instruction = "算一算，把算式送进得数一样的篮子里。"};
    return row;
}

// Only the number in a symbol name has to agree, not the letters: "mc4" fits "ma4", "mb4" and
// "md4". The two lists hold the same numbers, one 2, two 3s and three 4s, so every item has a
// picture of its own; a change to one list needs its match in the other.
const FillDropRow& fillDropPage() {
    static const FillDropRow row{
        .lesson = 5, .page = "lian1",
        .itemSymbols = {"mc2", "mc3", "mc3", "mc4", "mc4", "mc4"},
        .pictureSymbols = {"ma4", "mb4", "md4", "me3", "mf3", "mg2"},
        .thing = "🚗",
        .instruction = "数一数每幅图有几辆车，把数字卡片拖到图上。"};
    return row;
}

// The targets of a row may add up to less than its items, but not to more, or the page could not
// be solved. In lesson 2 the regions take 1 + 2 + 1 = 4 of the 12 items and 8 are left over; in
// lesson 3 the single item goes to the single region.
const std::vector<CountDragRow>& countDragPages() {
    static const std::vector<CountDragRow> rows = {
        {.lesson = 2, .page = "tiandi4", .items = 12, .targets = {1, 2, 1}, .wired = {3}, .unwired = {2},
         .thing = "🥕", .instruction = "按盘子上的数，给小兔子分萝卜。"},
        {.lesson = 3, .page = "tiandi4", .items = 1, .targets = {1}, .wired = {3}, .unwired = {2},
         .thing = "🐦", .instruction = "把小鸟送回鸟窝。"},
    };
    return rows;
}

// Both rows are named "tiandi4", so the lesson tells them apart.
const CountDragRow* findCountDragPage(int lesson, const std::string& page) { return findRow(countDragPages(), lesson, page); }

// Where a row has an answer, it must agree with given, slot by slot. OnesDigit takes the last
// digit (12 gives 2, 20 gives 0), TenPlus takes given minus 10 (13 gives 3, 10 gives 0), and
// CountShapes repeats the counts. The card texts must contain every answer, in any order. Rows
// judged by Place, Text, Value or Coverage leave answer empty.
const std::vector<SlotRow>& slotPages() {
    // The text and symbol lists start at the first item or target, whatever its number: with
    // firstItem = 1 the texts "0" and "1" belong to a1 and a2. Judged targets are counted from the
    // front, so the lesson 2 row places six areas and judges area0 to area2. Under the Place judge
    // the index is the answer, so the order of the items must match that of the targets.
    static const std::vector<SlotRow> rows = {
        {.lesson = 19, .page = "tiandi4",
         .firstItem = 0, .items = 8, .firstTarget = 0, .targets = 8, .judgedTargets = 8,
         .drop = HitRule::Point, .scope = DropScope::PressedLast, .judge = SlotJudge::RowNumbers,
         .answer = {2, 5, 9, 4, 7, 0, 8, 1},
         .itemTexts = {"7", "1", "4", "0", "9", "2", "8", "5"},
         .wired = {3, 4, 5},
         .task = SlotTask::OnesDigit, .given = {12, 15, 19, 14, 17, 20, 18, 11},
         .instruction = "每个数的个位上是几？把数字卡片拖到方框里。"},
        {.lesson = 19, .page = "tiandi5",
         .firstItem = 0, .items = 8, .firstTarget = 0, .targets = 8, .judgedTargets = 8,
         .drop = HitRule::Point, .scope = DropScope::PressedLast, .judge = SlotJudge::RowNumbers,
         .answer = {3, 0, 5, 1, 7, 2, 6, 4},
         .itemTexts = {"0", "1", "2", "3", "4", "5", "6", "7"},
         .wired = {4}, .unwired = {2},
         .task = SlotTask::TenPlus, .given = {13, 10, 15, 11, 17, 12, 16, 14},
         .instruction = "10加几等于右边的数？把数字卡片拖到方框里。"},
        {.lesson = 9, .page = "tiandi4",
         .firstItem = 1, .items = 2, .firstTarget = 1, .targets = 2, .judgedTargets = 2,
         .drop = HitRule::Overlap, .scope = DropScope::PressedLast, .judge = SlotJudge::RowTexts,
         .answer = {1, 0},
         .itemTexts = {"0", "1"},
         .wired = {3, 4, 5},
         .task = SlotTask::CountShapes, .given = {1, 0},
         .instruction = "图里有几个球？有几个正方体？把数字卡片拖到方框里。"},
        {.lesson = 19, .page = "tiandi3",
         .firstItem = 0, .items = 4, .firstTarget = 0, .targets = 4, .judgedTargets = 4,
         .drop = HitRule::Point, .scope = DropScope::EveryItem, .judge = SlotJudge::Place,
         .judgeRule = HitRule::Point,
         .itemTexts = {"13", "18", "11", "16"},
         .wired = {2, 3, 4},
         .task = SlotTask::NumberLine, .given = {13, 18, 11, 16},
         .instruction = "把数字卡片放到数轴上它的位置。"},
        {.lesson = 19, .page = "lian1",
         .itemPrefix = "btn", .firstItem = 0, .items = 4, .targetPrefix = "area", .firstTarget = 0, .targets = 4,
         .judgedTargets = 4, .hideTargets = false,
         .drop = HitRule::Point, .scope = DropScope::PressedLast, .judge = SlotJudge::Place,
         .judgeRule = HitRule::Point,
         .task = SlotTask::Bundles, .given = {12, 15, 17, 19},
         .instruction = "一捆是十根。数一数，把每堆小棒拖到它的数上。"},
        {.lesson = 2, .page = "lian1",
         .itemPrefix = "btn", .firstItem = 0, .items = 3, .targetPrefix = "area", .firstTarget = 0, .targets = 6,
         .judgedTargets = 3, .hideTargets = false,
         .drop = HitRule::Overlap, .scope = DropScope::PressedLast, .judge = SlotJudge::Coverage,
         .judgeRule = HitRule::Overlap,
         .task = SlotTask::Feed,
         .instruction = "小兔爱吃萝卜，给每只小兔送一个萝卜。"},
        {.lesson = 9, .page = "lian1",
         .itemPrefix = "btn", .firstItem = 0, .items = 6, .targetPrefix = "area", .firstTarget = 0, .targets = 6,
         .judgedTargets = 6, .hideTargets = false,
         .drop = HitRule::Point, .scope = DropScope::PressedLast, .judge = SlotJudge::Text,
         .judgeRule = HitRule::Point,
         .itemTexts = {"球", "圆柱", "正方体", "球", "长方体", "圆柱"},
         .targetTexts = {"圆柱", "球", "长方体", "球", "正方体", "圆柱"},
         .task = SlotTask::Shapes,
         .instruction = "它们是什么形状？把每样东西拖到写着它的形状的格子里。"},
        {.lesson = 3, .page = "lian1",
         .firstItem = 1, .items = 4, .firstTarget = 1, .targets = 4, .judgedTargets = 4,
         .drop = HitRule::Point, .scope = DropScope::ReceivedRelease, .judge = SlotJudge::Value,
         .judgeRule = HitRule::Overlap,
         .itemSymbols = {"mc1", "mc3", "mc2", "mc4"},
         .targetSymbols = {"mc1", "mc3", "mc2", "mc4"},
         .task = SlotTask::Dots,
         .instruction = "数一数有几个点，把数字拖到点子图上。"},
    };
    return rows;
}

// The name "lian1" occurs in four of these rows, each under a different lesson. A new row needs a
// pair of its own, because the search stops at the first match.
const SlotRow* findSlotPage(int lesson, const std::string& page) { return findRow(slotPages(), lesson, page); }

}  // namespace tools
