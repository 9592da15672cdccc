// The line-matching page tables: every line-matching page of the lessons, with its link rule, its
// bounds and key, and the items it shows. The items are lesson content; a page's picture is drawn
// from the same row, so every pair the key names shows two things that belong together.
#include <charconv>

#include "pages/linematch/tables/line_table.h"

namespace linematch {

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Gives [1,1], [2,2] up to [n,n], for pages whose two sides list matching items in the same order.
// LineEngine::judge reads a key by position, so the ascending order counts.
Pairs identity(int n) {
    Pairs p;
    for (int k = 1; k <= n; ++k) p.push_back({k, k});
    return p;
}

std::vector<Item> numbers(std::initializer_list<int> vs) {
    std::vector<Item> out;
    for (int v : vs) out.push_back({.look = Look::Number, .value = v});
    return out;
}
std::vector<Item> groups(const std::string& thing, std::initializer_list<int> vs) {
    std::vector<Item> out;
    for (int v : vs) out.push_back({.look = Look::Group, .value = v, .thing = thing});
    return out;
}
// value stays 0 here; matchValue works the result out from the text each time, so a sum cannot
// disagree with a stored number.
std::vector<Item> sums(std::initializer_list<const char*> ts) {
    std::vector<Item> out;
    for (const char* t : ts) out.push_back({.look = Look::Sum, .text = t});
    return out;
}
std::vector<Item> tensOnes(std::initializer_list<int> vs) {
    std::vector<Item> out;
    for (int v : vs) out.push_back({.look = Look::TensOnes, .value = v});
    return out;
}
// Stores minutes after midnight: {7, 30} becomes 7 * 60 + 30 = 450, which matchValue turns back
// into "7:30".
std::vector<Item> times(Look look, std::initializer_list<std::pair<int, int>> hm) {
    std::vector<Item> out;
    for (auto [h, m] : hm) out.push_back({.look = look, .value = h * 60 + m});
    return out;
}
std::vector<Item> shapes(Look look, std::initializer_list<const char*> names) {
    std::vector<Item> out;
    for (const char* n : names) out.push_back({.look = look, .text = n});
    return out;
}

const char* const numberToGroup = "数一数，把数字和同样多的东西连起来。先点左边，再点右边。";
const char* const groupToNumber = "数一数，每组有几个？把它和对应的数字连起来。";
const char* const sumToNumber = "算一算，把算式和它的得数连起来。";

// Designated initialisers have to follow the order of LineRow's fields; what a row leaves out
// keeps its default, such as Rule::Pairs or blur 20. mcNum and ncNum are one more than the item
// counts, because the engine loops with k < mcNum.
std::vector<LineRow> makeRows() {
    std::vector<LineRow> rows;
    // ---- plain pages: one link per item, judged from the answer button ----
    rows.push_back({.lesson = 4, .page = "tiandi2", .mcNum = 5, .ncNum = 5, .lineBound = 5, .layersMade = 4,
                    .records = 4, .key = identity(4), .wired = {1, 2, 3},
                    .left = numbers({3, 1, 4, 2}), .right = groups("🍎", {3, 1, 4, 2}),
                    .instruction = numberToGroup});
    // Both sides hold 2, 5, 3, 4 in the same order, which is what makes identity(4) the right key.
    // Reordering one list alone would make the key name unequal groups.
    rows.push_back({.lesson = 4, .page = "tiandi3", .mcNum = 5, .ncNum = 5, .lineBound = 5, .layersMade = 4,
                    .records = 4, .key = identity(4), .wired = {2, 3, 4},
                    .left = groups("🐰", {2, 5, 3, 4}), .right = groups("🥕", {2, 5, 3, 4}),
                    .instruction = "数一数，把同样多的小兔和萝卜连起来。"});
    rows.push_back({.lesson = 5, .page = "tiandi4", .mcNum = 8, .ncNum = 8, .lineBound = 8, .layersMade = 7,
                    .records = 7, .key = identity(7), .wired = {3}, .unwired = {2},
                    .left = numbers({4, 2, 7, 1, 5, 3, 6}), .right = groups("🚗", {4, 2, 7, 1, 5, 3, 6}),
                    .instruction = numberToGroup});
    // Seven records for five left items: judge walks the five key pairs, so records 6 and 7 stay
    // empty without affecting the verdict.
    rows.push_back({.lesson = 9, .page = "tiandi1", .mcNum = 6, .ncNum = 6, .lineBound = 6, .layersMade = 7,
                    .records = 7, .key = identity(5), .wired = {2},
                    .left = {{.look = Look::Picture, .thing = "🎲", .text = "正方形"},
                             {.look = Look::Picture, .thing = "⚽", .text = "圆"},
                             {.look = Look::Picture, .thing = "🚪", .text = "长方形"},
                             {.look = Look::Picture, .thing = "🥚", .text = "椭圆"},
                             {.look = Look::Picture, .thing = "📐", .text = "三角形"}},
                    .right = shapes(Look::Shape, {"正方形", "圆", "长方形", "椭圆", "三角形"}),
                    .instruction = "看一看，每样东西像什么图形？把它和图形连起来。"});
    rows.push_back({.lesson = 9, .page = "tiandi3", .mcNum = 5, .ncNum = 5, .lineBound = 5, .layersMade = 7,
                    .records = 4, .key = identity(4), .wired = {2, 3, 4},
                    .left = shapes(Look::Shape, {"三角形", "圆", "长方形", "正方形"}),
                    .right = shapes(Look::ShapeName, {"三角形", "圆", "长方形", "正方形"}),
                    .instruction = "把图形和它的名字连起来。"});
    rows.push_back({.lesson = 11, .page = "tiandi1", .mcNum = 5, .ncNum = 5, .lineBound = 5, .layersMade = 7,
                    .records = 4, .key = identity(4), .wired = {2},
                    .left = groups("🐠", {8, 6, 9, 7}), .right = numbers({8, 6, 9, 7}),
                    .instruction = groupToNumber});
    {
        // Left item k shows p(k) things; right item j shows the number j.
        const int p[6] = {3, 5, 1, 6, 2, 4};
        const char* const things[6] = {"🍎", "🐟", "🚗", "🎈", "🌸", "⭐"};
        LineRow r{.lesson = 15, .page = "lian1", .mcNum = 7, .ncNum = 7, .lineBound = 7, .layersMade = 6,
                  .records = 6, .right = numbers({1, 2, 3, 4, 5, 6}), .instruction = groupToNumber};
        for (int k = 1; k <= 6; ++k) {
            // Right item j shows j, so the count is also the number of its partner: k = 1 has p =
            // 3 and gives [1,3], k = 2 gives [2,5]. The counts have to be 1 to 6 without repeats,
            // since under Pairs a right item keeps one link.
            r.key.push_back({k, p[k - 1]});
            r.left.push_back({.look = Look::Group, .value = p[k - 1], .thing = things[k - 1]});
        }
        rows.push_back(r);
    }
    rows.push_back({.lesson = 16, .page = "tiandi5", .mcNum = 5, .ncNum = 5, .lineBound = 5, .layersMade = 4,
                    .records = 4, .key = identity(4), .wired = {4}, .unwired = {2},
                    .left = sums({"2+4", "7-3", "3+5", "9-2"}), .right = numbers({6, 4, 8, 7}),
                    .instruction = sumToNumber});
    // The right side has one item more than the left. 19 is in no key pair, so a link to it, such
    // as [1,3] instead of [1,1], fails the judge.
    rows.push_back({.lesson = 19, .page = "tiandi1", .mcNum = 3, .ncNum = 4, .lineBound = 3, .layersMade = 7,
                    .records = 2, .key = identity(2), .wired = {2},
                    .left = tensOnes({13, 16}), .right = numbers({13, 16, 19}),
                    .instruction = "一捆是十根。数一数有几根小棒，和数字连起来。"});
    rows.push_back({.lesson = 19, .page = "tiandi2", .mcNum = 4, .ncNum = 4, .lineBound = 4, .layersMade = 7,
                    .records = 3, .key = identity(3), .wired = {1, 2, 3},
                    .left = numbers({15, 11, 18}), .right = tensOnes({15, 11, 18}),
                    .instruction = "一捆是十根。把数字和同样多的小棒连起来。"});
    rows.push_back({.lesson = 21, .page = "tiandi4", .mcNum = 7, .ncNum = 7, .lineBound = 7, .layersMade = 7,
                    .records = 6, .key = identity(6), .wired = {3, 4, 5},
                    .left = numbers({12, 17, 14, 20, 11, 19}),
                    .right = sums({"10+2", "10+7", "10+4", "10+10", "10+1", "10+9"}),
                    .instruction = "把数和等于它的算式连起来。"});
    rows.push_back({.lesson = 22, .page = "tiandi2", .mcNum = 6, .ncNum = 6, .lineBound = 6, .layersMade = 7,
                    .records = 5, .key = identity(5), .wired = {1, 2, 3},
                    .left = sums({"12+3", "11+2", "14+4", "13+1", "15+2"}), .right = numbers({15, 13, 18, 14, 17}),
                    .instruction = sumToNumber});
    // The sides are in opposite order, hence the crossed key: clock 1 shows 3:00 and belongs to
    // time 2.
    rows.push_back({.lesson = 24, .page = "lian1", .mcNum = 3, .ncNum = 3, .lineBound = 7, .layersMade = 6,
                    .records = 2, .key = {{1, 2}, {2, 1}},
                    .left = times(Look::Clock, {{3, 0}, {9, 0}}), .right = times(Look::Time, {{9, 0}, {3, 0}}),
                    .instruction = "钟面上是几时？把钟和时间连起来。"});
    rows.push_back({.lesson = 24, .page = "tiandi4", .mcNum = 5, .ncNum = 5, .lineBound = 5, .layersMade = 4,
                    .records = 4, .key = identity(4), .wired = {3},
                    .left = times(Look::Clock, {{7, 30}, {2, 0}, {11, 0}, {4, 30}}),
                    .right = times(Look::Time, {{7, 30}, {2, 0}, {11, 0}, {4, 30}}),
                    .instruction = "钟面上是几时？把钟和时间连起来。"});

    // ---- link-rule variants ----
    rows.push_back({.lesson = 10, .page = "tiandi3", .rule = Rule::NoSweep, .mcNum = 6, .ncNum = 6, .lineBound = 6,
                    .layersMade = 5, .records = 5, .key = identity(5), .wired = {2, 3, 4},
                    .left = groups("🐞", {6, 4, 7, 3, 5}), .right = numbers({6, 4, 7, 3, 5}),
                    .instruction = groupToNumber});
    {
        // Nine groups of six to nine, each to the number of its things.
        const int counts[9] = {8, 9, 6, 7, 9, 8, 7, 6, 8};
        LineRow r{.lesson = 11, .page = "tiandi2", .rule = Rule::ManyToOne, .mcNum = 10, .ncNum = 5,
                  .lineBound = 10, .layersMade = 9, .records = 10, .wired = {1, 2, 3},
                  .right = numbers({6, 7, 8, 9}), .layout = Layout::Hub,
                  .instruction = "数一数，每组有几个？连到中间的数字上。一个数字可以连好几组。"};
        for (int k = 1; k <= 9; ++k) {
            // The numbers on the right start at 6, so subtracting 5 gives the item index: a group
            // of 8 goes to item 3. A count outside 6 to 9 would name an item the page does not
            // have.
            r.key.push_back({k, counts[k - 1] - 5});
            r.left.push_back({.look = Look::Group, .value = counts[k - 1], .thing = "🐙"});
        }
        rows.push_back(r);
    }
    {
        // Eleven groups; those of eight go to basket 1, those of nine to basket 2, the rest stay free.
        const int counts[11] = {8, 5, 9, 7, 8, 9, 6, 8, 9, 10, 7};
        LineRow r{.lesson = 11, .page = "tiandi4", .rule = Rule::SortOrFree, .mcNum = 12, .ncNum = 3,
                  .lineBound = 12, .layersMade = 11, .records = 11, .blur = 10, .wired = {3}, .unwired = {2},
                  .right = {{.look = Look::Basket, .value = 8}, {.look = Look::Basket, .value = 9}},
                  .layout = Layout::Hub,
                  .instruction = "有8个的连到8，有9个的连到9，别的不用连。"};
        for (int k = 1; k <= 11; ++k) {
            int c = counts[k - 1];
            // Group 1 has 8 and gives [1,1], group 3 has 9 and gives [3,2], group 2 has 5 and
            // gives [2,0]. The 0 is judged like any other end: the starting record [2,0] passes,
            // and a line from group 2 to either basket fails.
            r.key.push_back({k, c == 8 ? 1 : c == 9 ? 2 : 0});
            r.left.push_back({.look = Look::Group, .value = c, .thing = "⭐"});
        }
        rows.push_back(r);
    }

    // ---- instant check and reveal ----
    rows.push_back({.lesson = 6, .page = "tiandi3", .rule = Rule::InstantCheck, .mcNum = 7, .ncNum = 3,
                    .lineBound = 7, .layersMade = 6, .records = 6,
                    .key = {{1, 1}, {2, 2}, {3, 2}, {4, 1}, {5, 2}, {6, 1}}, .blur = 10, .wired = {2, 3, 4},
                    .left = sums({"1+3", "2+3", "4+1", "2+2", "3+2", "0+4"}), .right = numbers({4, 5}),
                    .layout = Layout::Hub,
                    .instruction = "算一算，得数是4还是5？连到中间的数字上，连对了会响一声。"});
    // Reveal accepts two clicks when the item numbers are equal and does not ask the key, so each
    // result has to stand at the same place as its sum: 15-2 and 13 first, 18-7 and 11 second,
    // 16-4 and 12 third. Changing the key cannot make up for a new order on one side.
    rows.push_back({.lesson = 23, .page = "tiandi2", .rule = Rule::Reveal, .mcNum = 4, .ncNum = 4, .lineBound = 4,
                    .layersMade = 3, .records = 3, .key = identity(3), .wired = {1, 2, 3},
                    .left = sums({"15-2", "18-7", "16-4"}), .right = numbers({13, 11, 12}),
                    .instruction = "算一算，先点算式，再点它的得数。配对了会出现一颗星。"});

    // ---- colouring add-on and two-sided matching (practice pages) ----
    rows.push_back({.lesson = 10, .page = "lian1", .mcNum = 5, .ncNum = 5, .lineBound = 5, .layersMade = 4,
                    .records = 4, .key = identity(4), .blur = 10, .seBox = {2, 3, 4, 5},
                    .objects = {"apple", "banana", "drop", "leaf"},
                    .left = numbers({6, 7, 5, 4}), .right = groups("🐞", {6, 7, 5, 4}),
                    .instruction = "把数字和同样多的瓢虫连起来；再选一种颜色，给右边的东西涂上它本来的颜色。"});
    // layersMade and records stay 0, because LinePage gives this rule to TwoSidedEngine, which is
    // built from the page and the glow alone and not from an EngineConfig.
    rows.push_back({.lesson = 4, .page = "lian1", .rule = Rule::TwoSided, .mcNum = 6, .ncNum = 6, .lineBound = 6,
                    .key = identity(5), .left = numbers({2, 5, 1, 4, 3}), .right = groups("🍓", {2, 5, 1, 4, 3}),
                    .instruction = "把数字和同样多的草莓连起来。从哪一边开始连都可以。"});
    return rows;
}

// Works out one sum of two whole numbers: "15-2" splits at index 2 into 15 and 2 and gives 13.
// Text it cannot read in full gives -1, so the tables need sums whose results are not negative to
// keep the two apart.
int evaluate(const std::string& s) {
    int a = 0, b = 0;
    size_t op = s.find_first_of("+-");
    if (op == std::string::npos || op == 0) return -1;
    auto r1 = std::from_chars(s.data(), s.data() + op, a);
    auto r2 = std::from_chars(s.data() + op + 1, s.data() + s.size(), b);
    // Both numbers have to end exactly where expected. "3+4+1" fails because the second one stops
    // at the later plus sign, and "3 +4" because the first stops at the space.
    if (r1.ec != std::errc() || r2.ec != std::errc() || r1.ptr != s.data() + op || r2.ptr != s.data() + s.size())
        return -1;
    return s[op] == '+' ? a + b : a - b;
}

}  // namespace

// Built once, on the first call, and not changed afterwards, so references and row pointers handed
// out stay valid while the program runs.
const std::vector<LineRow>& linePages() {
    static const std::vector<LineRow> rows = makeRows();
    return rows;
}

const LineRow* findLinePage(int lesson, const std::string& page) {
    for (const LineRow& r : linePages())
        if (r.lesson == lesson && r.page == page) return &r;
    return nullptr;
}

// Gives a string for every look so that different looks can be compared: the sum "16-4" and the
// number 12 both give "12".
std::string matchValue(const Item& item) {
    switch (item.look) {
        case Look::Number:
        case Look::Group:
        case Look::TensOnes:
        case Look::Basket: return std::to_string(item.value);
        case Look::Sum: return std::to_string(evaluate(item.text));
        case Look::Clock:
        case Look::Time: {
            int m = item.value % 60;
            // Minutes are padded to two digits: 180 gives "3:00", not "3:0".
            return std::to_string(item.value / 60) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
        }
        case Look::Shape:
        case Look::ShapeName:
        case Look::Picture: return item.text;
    }
    return "";
}

// The order carries meaning: swatch k gives frame k + 1, so red is frame 2 and green frame 5. A
// seBox of {2, 3, 4, 5} for apple, banana, drop and leaf therefore asks for red, yellow, blue and
// green; moving a swatch changes the wanted colours.
const std::vector<Swatch>& colourSwatches() {
    static const std::vector<Swatch> s = {
        {"红", "#e5484d"}, {"黄", "#ffd23f"}, {"蓝", "#3f8fe5"}, {"绿", "#4cb050"}};
    return s;
}

}  // namespace linematch
