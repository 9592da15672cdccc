// The tile pages of lessons 20 to 23: the numbers 11 to 20 as a ten and ones, two-digit numbers
// from their digits, comparisons with the signs ">" and "<", the box-and-stick page, additions and
// subtractions within 20, and lesson 23's classroom tile page. The answer values are lesson
// content; each page's picture is generated from the same row.
#include "pages/tiles/tables/rows.h"

namespace tiles {

namespace {

const char* const teenText = "数一数：一个十和几个一？是十几？把数字卡片拖到方框里。";
const char* const tensOnesText = "几个十，几个一？把十位和个位的数字拖到方框里。";
const char* const compareText = "数一数，比一比：填上数，再填上 > 或 <。";
const char* const tenPlusText = "看图列加法算式：十和几合起来是十几？把数字卡片拖到方框里。";
const char* const teenPlusText = "看图列加法算式：十几和几合起来是多少？把数字卡片拖到方框里。";
const char* const subText = "看图列减法算式：一共几个，划去几个，还剩几个？把数字卡片拖到方框里。";

std::vector<std::string> range(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
}

}  // namespace

void addRowsOfLessons20to23(std::vector<TileRow>& rows) {
    // Lesson 20: exercise pages 1, 2 and 4 of five, and the practice page.
    rows.push_back({.lesson = 20, .page = "tiandi1", .labels = range(11, 15), .slots = 3,
                    .answer = {"13", "11", "15"}, .stock = 2, .scale = 1, .wired = {2},
                    .instruction = teenText, .task = Task::Count});
    rows.push_back({.lesson = 20, .page = "tiandi2", .labels = range(11, 20), .slots = 10, .answer = range(11, 20),
                    .stock = 1, .scale = 0.6, .wired = {1, 2, 3},
                    .instruction = "从11到20排一排：把数字卡片按顺序拖到方框里。", .task = Task::Order});
    rows.push_back({.lesson = 20, .page = "tiandi4", .labels = {"0", "1", "2", "3", "9"}, .slots = 6,
                    .answer = {"1", "9", "1", "3", "2", "0"}, .stock = 2, .scale = 1, .wired = {3, 4, 5},
                    .instruction = tensOnesText, .task = Task::TensOnes});
    rows.push_back({.lesson = 20, .page = "lian1", .labels = {"14", "16", "17", "18"}, .slots = 3,
                    .answer = {"14", "16", "18"}, .stock = 1, .scale = 1, .instruction = teenText,
                    .task = Task::Count});
    // Lesson 21: exercise pages 1, 3 and 5 of five (5 is the box-and-stick page), and the practice page.
    rows.push_back({.lesson = 21, .page = "tiandi1", .labels = {"1", "2", "3", "4"}, .slots = 2,
                    .answer = {"1", "3"}, .form = StockForm::SpecialTile, .stock = 1, .groups = {{{0}, 5}},
                    .scale = 1, .wired = {2}, .instruction = tensOnesText, .task = Task::TensOnes});
    std::vector<std::string> compareLabels = range(1, 10);
    compareLabels.push_back(">");
    compareLabels.push_back("<");
    rows.push_back({.lesson = 21, .page = "tiandi3", .labels = compareLabels, .slots = 9,
                    .answer = {"7", ">", "4", "4", "<", "7", "7", ">", "2"}, .stock = 3, .scale = 1,
                    .wired = {2, 3, 4}, .instruction = compareText, .task = Task::Compare, .given = {3}});
    // The box-and-stick page: a number shown as boxes of ten and loose sticks, built again with the
    // box and stick tools; the slots take its tens digit, its ones digit and the number.
    rows.push_back({.lesson = 21, .page = "tiandi5", .labels = range(1, 20), .tools = {"hezi", "mianbang"}, .slots = 3,
                    .answer = {"1", "6", "16"}, .form = StockForm::SpecialTile, .stock = 1,
                    .groups = {{{13, 19}, 2}, {{20}, 5}, {{21}, 20}}, .scale = 1, .wired = {4}, .unwired = {2},
                    .instruction = "用盒子（十根）和小棒摆一摆：几个十，几个一，是多少？", .task = Task::BoxStick});
    rows.push_back({.lesson = 21, .page = "lian1", .labels = {"4", "5", "6", "7", "8", "9", ">", "<"}, .slots = 10,
                    .answer = {"4", "<", "6", "<", "9", "8", ">", "7", ">", "5"}, .stock = 4, .scale = 1,
                    .instruction = compareText, .task = Task::Compare, .given = {5}});
    // Lesson 22: the practice page, exercise pages 1 and 4 of four.
    rows.push_back({.lesson = 22, .page = "lian1", .labels = {"5", "6", "7", "8", "9", "13", "15", "16", "17", "18"},
                    .slots = 3, .answer = {"13", "5", "18"}, .stock = 1, .scale = 1.2, .instruction = teenPlusText,
                    .task = Task::Ops, .ops = "+"});
    rows.push_back({.lesson = 22, .page = "tiandi1", .labels = {"2", "3", "4", "5", "10", "11", "12", "13", "14", "15"},
                    .slots = 12, .answer = {"10", "2", "12", "3", "10", "13", "10", "4", "14", "5", "10", "15"},
                    .form = StockForm::SpecialTile, .stock = 1, .groups = {{{4}, 4}}, .scale = 1, .wired = {2},
                    .instruction = tenPlusText, .task = Task::Ops, .ops = "++++"});
    rows.push_back({.lesson = 22, .page = "tiandi4", .labels = {"3", "4", "11", "12", "14", "16"}, .slots = 6,
                    .answer = {"12", "4", "16", "11", "3", "14"}, .form = StockForm::SpecialTile, .stock = 1,
                    .groups = {{{4}, 4}}, .scale = 1, .wired = {3}, .unwired = {2}, .instruction = teenPlusText,
                    .task = Task::Ops, .ops = "++"});
    // Lesson 23: the classroom tile page, exercise pages 1, 3, 4 and 5 of five.
    std::map<int, std::string> cards;
    for (int k = 0; k < 10; ++k) cards[k] = "kjk";
    rows.push_back({.lesson = 23, .page = "ketang1", .labels = range(1, 10), .symbols = cards, .slots = 5,
                    .answer = {"3", "5", "1", "6", "2"}, .stock = 1, .scale = 1.5, .wired = {2},
                    .instruction = "划去几个，还剩几个？把卡片拖到下面的方框里。", .task = Task::Left,
                    .given = {4, 2, 3, 1, 5}});
    rows.push_back({.lesson = 23, .page = "tiandi1", .labels = {"1", "3", "5", "10", "11", "12", "14", "15", "17", "19"},
                    .slots = 9, .answer = {"17", "3", "14", "19", "5", "14", "12", "1", "11"},
                    .form = StockForm::SpecialTile, .stock = 1, .groups = {{{6}, 2}}, .scale = 1, .wired = {2},
                    .instruction = subText, .task = Task::Ops, .ops = "---"});
    rows.push_back({.lesson = 23, .page = "tiandi3", .labels = {"1", "2", "3", "5", "10", "11"}, .slots = 6,
                    .answer = {"11", "1", "10", "5", "3", "2"}, .stock = 1, .scale = 1, .wired = {2, 3, 4},
                    .instruction = subText, .task = Task::Ops, .ops = "--"});
    rows.push_back({.lesson = 23, .page = "tiandi4", .labels = {"4", "5", "9", "10", "15", "12", "16"}, .slots = 6,
                    .answer = {"16", "4", "12", "9", "5", "4"}, .form = StockForm::SpecialTile, .stock = 1,
                    .groups = {{{0}, 2}}, .scale = 0.7, .wired = {3, 4, 5}, .instruction = subText,
                    .task = Task::Ops, .ops = "--"});
    rows.push_back({.lesson = 23, .page = "tiandi5", .labels = {"2", "5", "12", "13", "15", "17"}, .slots = 6,
                    .answer = {"17", "5", "12", "15", "2", "13"}, .stock = 1, .scale = 1, .wired = {4},
                    .unwired = {2}, .instruction = subText, .task = Task::Ops, .ops = "--"});
}

}  // namespace tiles
