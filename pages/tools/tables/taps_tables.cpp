// The page tables of the tap pages. The answers are lesson content; each page's picture is generated
// from the same row, so it asks exactly what the row's answer judges.
#include "pages/tools/tables/find_row.h"
#include "pages/tools/tables/taps_table.h"

namespace tools {

// The table is built on the first call and lives until the program ends, so a reference to it
// stays good. Each row needs one entry in shows per point. In a FromStart row the ones in shows
// must sit at the points of duiArr except the last: here points 3, 6, 9 and 13 hold a peach, while
// 16, which endPoint() returns, is the home and holds none.
const std::vector<TapPathRow>& tapPathPages() {
    static const std::vector<TapPathRow> rows = {
        {.lesson = 1, .page = "tiandi4", .form = PathForm::InOrder, .points = 5, .duiArr = {1, 2, 3, 4, 5},
         .wired = {3}, .unwired = {2},
         .instruction = "数一数，连一连：按1、2、3、4、5的顺序，依次点有1个、2个、3个、4个、5个的图。",
         .shows = {1, 2, 3, 4, 5}},
        {.lesson = 1, .page = "tiandi2", .form = PathForm::FromStart, .points = 16, .duiArr = {3, 6, 9, 13, 16},
         .wired = {1, 2, 3}, .titleTrace = true,
         .instruction = "小猴要摘4个桃子再回家：先点小猴，再点有桃子的4块石头，最后点小猴的家。",
         .shows = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}},
    };
    return rows;
}

// Lesson, page and aNum come from the struct's defaults, so counts needs ten entries, for a0 to
// a9. Each of the first five has one partner among the last five that makes total: 1+6 is a0 with
// a6, 2+5 is a1 with a8, 3+4 is a2 with a5.
const FreeLinkRow& freeLinkPage() {
    static const FreeLinkRow row{
        .wired = {1, 2, 3}, .titleTrace = true,
        .instruction = "上面一张和下面一张合起来是7个点，就用线连起来：先点一张，再点另一张。",
        .counts = {1, 2, 3, 4, 5, 4, 6, 2, 5, 3},
        .total = 7};
    return row;
}

// The default aNum of 39 gives dots a0 to a38. The instruction names 38 as the last number, so the
// two must change together.
const DotJoinRow& dotJoinPage() {
    static const DotJoinRow row{
        .wired = {1, 2, 3}, .titleTrace = true,
        .instruction = "拿起笔，从0开始，按0、1、2、3……38的顺序点一点，看看连出了什么。"};
    return row;
}

// right counts from 1 but pictures is indexed from 0, so right = 2 means pictures[1]: six carrots
// against four rabbits.
const std::vector<ChoiceRow>& choicePages() {
    static const std::vector<ChoiceRow> rows = {
        {.lesson = 15, .page = "tiandi2", .right = 1, .wired = {1, 2, 3},
         .instruction = "哪一筐里装的都是水果？点一点这一筐，再按对号。",
         .pictures = {{"🍎", "🍐", "🍌", "🍇", "🍑"}, {"🍎", "🥕", "🍌", "🍆", "🍇"}}},
        {.lesson = 2, .page = "tiandi2", .right = 2, .wired = {1, 2, 3},
         .instruction = "比一比，哪边多？点一点多的一边，再按对号。",
         .pictures = {{"🐰", "🐰", "🐰", "🐰"}, {"🥕", "🥕", "🥕", "🥕", "🥕", "🥕"}}},
    };
    return rows;
}

// rights also counts from 1 while pictures and counts start at 0. Asked for five, the row gives
// items 1 and 3, matching counts[0] and counts[2].
const std::vector<InstantRow>& instantPages() {
    static const std::vector<InstantRow> rows = {
        {.lesson = 3, .page = "tiandi1", .items = 4, .rights = {1, 3}, .wired = {2},
         .instruction = "找一找，哪里是5个？点一点。",
         .pictures = {"🐟", "🐥", "🌸", "🍎"}, .counts = {5, 3, 5, 4}},
        {.lesson = 9, .page = "tiandi5", .items = 3, .rights = {2}, .wired = {4}, .unwired = {2},
         .instruction = "哪一个是圆？点一点。",
         .pictures = {"🟦", "🟠", "🔺"}, .counts = {1, 1, 1}},
    };
    return rows;
}

// sizes must rise, because the fish are tapped from small to large.
const OrderRow& orderPage() {
    static const OrderRow row{
        .wired = {3}, .unwired = {2},
        .instruction = "小鱼排队：按从小到大的顺序点一点小鱼。螃蟹和贝壳不排队，别点它们。",
        .thing = "🐟", .sizes = {36, 56, 78, 100}, .decoys = {"🦀", "🐚"}};
    return row;
}

// pictures and counts run in parallel, and a count of 0 still keeps its group, as the empty plate
// needs. A Reveal row's answer must agree with its counts: 2, 3 and 1 make 6.
const std::vector<RevealRow>& revealPages() {
    static const std::vector<RevealRow> rows = {
        {.lesson = 17, .page = "tiandi4", .form = RevealForm::Reveal, .wired = {3}, .unwired = {2},
         .instruction = "树上有2只小鸟，又飞来3只，又飞来1只，一共有几只？想一想，再按对号看答案。",
         .pictures = {"🐦", "🐦", "🐦"}, .counts = {2, 3, 1}, .answer = "2+3+1=6"},
        {.lesson = 2, .page = "tiandi3", .form = RevealForm::FrameOnly, .wired = {2, 3, 4},
         .instruction = "比一比，说一说：苹果和梨，哪种多？哪种少？",
         .pictures = {"🍎", "🍐"}, .counts = {6, 4}},
        {.lesson = 8, .page = "tiandi2", .form = RevealForm::FrameOnly, .wired = {1, 2, 3},
         .instruction = "说一说：每个盘子里有几个桃？一个也没有，就用0表示。",
         .pictures = {"🍑", "🍑", "🍑"}, .counts = {3, 1, 0}},
    };
    return rows;
}

// The 30 cells in 6 columns make 5 rows, and a row is wide enough for the highest face, 6.
const std::vector<DiceRow>& dicePages() {
    static const std::vector<DiceRow> rows = {
        {.lesson = 24, .page = "tiandi3", .form = DiceForm::OneDie, .wired = {2, 3, 4},
         .instruction = "点骰子掷一掷，掷到几就把棋子走几格，说一说走到的钟面是几时。",
         .tokens = 4},
        {.lesson = 15, .page = "tiandi5", .form = DiceForm::Swatches, .wired = {4}, .unwired = {2},
         .instruction = "点骰子掷一掷，掷到几，就在一行里涂几格，每行换一种颜色：拿起刷子，先点颜色，再点格子。",
         .swatches = 10, .cells = 30, .cellColumns = 6},
    };
    return rows;
}

// The list must be at least as long as a dice row's swatches, ten here. Callers pass k from 1, as
// k - 1 is the index.
const std::vector<unsigned>& swatchColours() {
    static const std::vector<unsigned> c = {0xFFFFFF, 0xF03E3E, 0xFF922B, 0xFFD43B, 0x51CF66,
                                            0x22B8CF, 0x339AF0, 0x845EF7, 0xF783AC, 0xA0522D};
    return c;
}

// These lookups need both lesson and page, since a page name recurs across lessons: tiandi2 stands
// in two choice rows. Page set-up tests the result for null before using it.
const TapPathRow* findTapPathPage(int lesson, const std::string& page) { return findRow(tapPathPages(), lesson, page); }
const ChoiceRow* findChoicePage(int lesson, const std::string& page) { return findRow(choicePages(), lesson, page); }
const InstantRow* findInstantPage(int lesson, const std::string& page) { return findRow(instantPages(), lesson, page); }
const RevealRow* findRevealPage(int lesson, const std::string& page) { return findRow(revealPages(), lesson, page); }
const DiceRow* findDicePage(int lesson, const std::string& page) { return findRow(dicePages(), lesson, page); }

}  // namespace tools
