// The tile page tables against the forms their pages ask for: each row's answer must fit its
// page's form exactly, every entry must be a tile label the stock can supply, and the row must read
// right under its task (the picture the page shows is made from the same row).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pages/tiles/tables/tile_table.h"

namespace {

using tiles::TileRow;
using Row = std::vector<std::string>;

bool isSign(const std::string& s) { return s == "+" || s == "-"; }
bool isNumber(const std::string& s) {
    return !s.empty() && s.size() <= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
int num(const std::string& s) { return isNumber(s) ? std::stoi(s) : -1000; }
bool isDigit(const std::string& s) { return s.size() == 1 && isNumber(s); }

std::map<std::string, int> counts(const Row& r) {
    std::map<std::string, int> c;
    for (const auto& v : r) c[v]++;
    return c;
}
// The occurrence counts of the labels, largest first: {4, 3, 3, 1, 1}.
std::vector<int> profile(const Row& r) {
    std::vector<int> p;
    for (const auto& [label, n] : counts(r)) p.push_back(n);
    std::sort(p.rbegin(), p.rend());
    return p;
}
bool allDifferent(const Row& r) { return counts(r).size() == r.size(); }
bool noSigns(const Row& r) { return std::none_of(r.begin(), r.end(), isSign); }
int labelsUnused(const TileRow& t) {
    auto c = counts(t.answer);
    return int(std::count_if(t.labels.begin(), t.labels.end(), [&](const std::string& l) { return !c.count(l); }));
}
bool sumTriples(const Row& r) {
    if (r.size() % 3) return false;
    for (size_t i = 0; i < r.size(); i += 3)
        if (num(r[i]) + num(r[i + 1]) != num(r[i + 2]) || !isNumber(r[i + 2])) return false;
    return true;
}
Row slice(const Row& r, size_t from, size_t n) { return Row(r.begin() + long(from), r.begin() + long(from + n)); }

// One checker per answer form, as the page tables state the forms.
using Form = std::function<bool(const TileRow&)>;

struct FormCase {
    int lesson;
    const char* page;
    const char* form;
    Form check;
};

const std::vector<FormCase>& formCases() {
    static const std::vector<FormCase> cases = {
        {10, "tiandi4", "first and last equal, the two between differ from it and each other",
         [](const TileRow& t) {
             const Row& a = t.answer;
             return a.size() == 4 && a[0] == a[3] && a[1] != a[0] && a[2] != a[0] && a[1] != a[2] && noSigns(a);
         }},
        {11, "tiandi3", "four different numbers, one label unused",
         [](const TileRow& t) { return t.answer.size() == 4 && allDifferent(t.answer) && labelsUnused(t) == 1; }},
        {12, "lian1", "every label once, in tile order", [](const TileRow& t) { return t.answer == t.labels; }},
        {12, "tiandi3", "two different numbers",
         [](const TileRow& t) { return t.answer.size() == 2 && allDifferent(t.answer); }},
        {13, "tiandi4", "every label once, not in tile order",
         [](const TileRow& t) {
             Row sorted = t.answer, labels = t.labels;
             std::sort(sorted.begin(), sorted.end());
             std::sort(labels.begin(), labels.end());
             return sorted == labels && t.answer != t.labels;
         }},
        {13, "tiandi5", "first two equal, the last two differ from it and each other",
         [](const TileRow& t) {
             const Row& a = t.answer;
             return a.size() == 4 && a[0] == a[1] && a[2] != a[0] && a[3] != a[0] && a[2] != a[3];
         }},
        {13, "tiandi6", "six different numbers, one label unused",
         [](const TileRow& t) { return t.answer.size() == 6 && allDifferent(t.answer) && labelsUnused(t) == 1; }},
        {14, "lian1", "four sum triples in two pairs, the second of each pair with its addends swapped",
         [](const TileRow& t) {
             const Row& a = t.answer;
             if (a.size() != 12 || !sumTriples(a) || labelsUnused(t) != 0) return false;
             for (size_t p = 0; p < 12; p += 6)
                 if (a[p] != a[p + 4] || a[p + 1] != a[p + 3] || a[p + 2] != a[p + 5] || a[p] == a[p + 1]) return false;
             return profile(a) == std::vector<int>{4, 2, 2, 2, 2};
         }},
        {14, "tiandi4", "three different values",
         [](const TileRow& t) { return t.answer.size() == 3 && allDifferent(t.answer); }},
        {14, "tiandi6", "four labels: two twice, two once",
         [](const TileRow& t) { return t.answer.size() == 6 && profile(t.answer) == std::vector<int>{2, 2, 1, 1}; }},
        {15, "tiandi4", "six different values",
         [](const TileRow& t) { return t.answer.size() == 6 && allDifferent(t.answer); }},
        {16, "lian1", "four sum triples: the first two equal, the third with equal addends",
         [](const TileRow& t) {
             const Row& a = t.answer;
             return a.size() == 12 && sumTriples(a) && slice(a, 0, 3) == slice(a, 3, 3) && a[6] == a[7] &&
                    labelsUnused(t) == 0 && noSigns(a) && profile(a) == std::vector<int>{4, 3, 3, 1, 1};
         }},
        {16, "tiandi1", "a, b, a, +, b, a+b", nullptr},
        {16, "tiandi2", "a, b, a, +, b, a+b", nullptr},
        {16, "tiandi3", "a, a, a, -, a, 0",
         [](const TileRow& t) {
             const Row& a = t.answer;
             return a.size() == 6 && a[0] == a[1] && a[0] == a[2] && a[0] == a[4] && a[3] == "-" &&
                    num(a[5]) == num(a[0]) - num(a[1]) && !counts(a).count("+") &&
                    profile(a) == std::vector<int>{4, 1, 1};
         }},
        {16, "tiandi4", "two triples whole, part, part; all six different",
         [](const TileRow& t) {
             const Row& a = t.answer;
             if (a.size() != 6 || !allDifferent(a) || !noSigns(a)) return false;
             for (size_t i = 0; i < 6; i += 3)
                 if (num(a[i]) != num(a[i + 1]) + num(a[i + 2])) return false;
             return true;
         }},
        {17, "tiandi1", "one label twice, four once",
         [](const TileRow& t) { return t.answer.size() == 6 && profile(t.answer) == std::vector<int>{2, 1, 1, 1, 1}; }},
        {17, "tiandi2", "sixteen digits: five, three, two, two and four times once; no 10",
         [](const TileRow& t) {
             const Row& a = t.answer;
             return a.size() == 16 && std::all_of(a.begin(), a.end(), isDigit) &&
                    profile(a) == std::vector<int>{5, 3, 2, 2, 1, 1, 1, 1};
         }},
        {17, "tiandi3", "three different digits",
         [](const TileRow& t) {
             return t.answer.size() == 3 && allDifferent(t.answer) && std::all_of(t.answer.begin(), t.answer.end(), isDigit);
         }},
        {18, "tiandi1", "two different values",
         [](const TileRow& t) { return t.answer.size() == 2 && allDifferent(t.answer); }},
        {18, "tiandi2", "signs in slots 0 and 2, one of each; three different digits in 1, 3, 4",
         [](const TileRow& t) {
             const Row& a = t.answer;
             return a.size() == 5 && isSign(a[0]) && isSign(a[2]) && a[0] != a[2] && isDigit(a[1]) &&
                    isDigit(a[3]) && isDigit(a[4]) && allDifferent({a[1], a[3], a[4]});
         }},
        {18, "tiandi3", "two groups: sign, digit, other sign, two digits; same opening sign and ending",
         [](const TileRow& t) {
             const Row& a = t.answer;
             if (a.size() != 10) return false;
             for (size_t g = 0; g < 10; g += 5)
                 if (!isSign(a[g]) || !isSign(a[g + 2]) || a[g] == a[g + 2] || !isDigit(a[g + 1]) ||
                     !isDigit(a[g + 3]) || !isDigit(a[g + 4]))
                     return false;
             if (a[0] != a[5] || a[3] != a[8] || a[4] != a[9]) return false;
             auto c = counts(a);
             return c["+"] == 2 && c["-"] == 2 && profile(a) == std::vector<int>{2, 2, 2, 2, 1, 1};
         }},
        {18, "tiandi4", "three times the same sign",
         [](const TileRow& t) {
             const Row& a = t.answer;
             return a.size() == 3 && isSign(a[0]) && a[1] == a[0] && a[2] == a[0];
         }},
    };
    return cases;
}

bool countAddForm(const TileRow& t) {
    const Row& a = t.answer;
    return a.size() == 6 && isDigit(a[0]) && isDigit(a[1]) && a[0] != a[1] && a[2] == a[0] && a[3] == "+" &&
           a[4] == a[1] && num(a[5]) == num(a[0]) + num(a[1]) && counts(t.labels).count(a[5]) &&
           !counts(a).count("-");
}

TEST(TileTables, EveryPageHasItsRowAndOnlyThose) {
    std::set<std::pair<int, std::string>> want, have;
    for (const auto& c : formCases()) want.insert({c.lesson, c.page});
    want.insert({17, "lian1"});
    for (const auto& r : tiles::tilePages()) EXPECT_TRUE(have.insert({r.lesson, r.page}).second) << r.lesson << " " << r.page;
    EXPECT_EQ(have, want);
    EXPECT_EQ(tiles::findTilePage(16, "tiandi9"), nullptr);
    EXPECT_EQ(tiles::findTilePage(16, "tiandi3")->lesson, 16);
}

TEST(TileTables, AnswersFitTheirForms) {
    for (const auto& c : formCases()) {
        const TileRow* t = tiles::findTilePage(c.lesson, c.page);
        ASSERT_NE(t, nullptr) << c.lesson << " " << c.page;
        bool ok = c.check ? c.check(*t) : countAddForm(*t);
        EXPECT_TRUE(ok) << "lesson " << c.lesson << " " << c.page << ": " << c.form;
        EXPECT_NE(t->answer, Row{}) << c.page;
    }
}

// What every row owes the engine: one answer value per slot, each a tile label, no empty mark, and
// enough stock for every repeat; symbols and stocks name real tiles.
TEST(TileTables, RowsFitTheEngine) {
    for (const auto& t : tiles::tilePages()) {
        SCOPED_TRACE("lesson " + std::to_string(t.lesson) + " " + t.page);
        EXPECT_GE(t.labels.size(), 2u);
        EXPECT_GE(t.slots, 2);
        EXPECT_FALSE(t.instruction.empty());
        if (t.judge == tiles::Judge::Sum) {
            EXPECT_TRUE(t.answer.empty());
            continue;
        }
        EXPECT_EQ(int(t.answer.size()), t.slots);
        for (const auto& [label, n] : counts(t.answer)) {
            EXPECT_NE(label, "99");
            int supply = 0;
            for (int k = 0; k < int(t.labels.size()); ++k)
                if (t.labels[size_t(k)] == label) supply += tiles::stockOf(t, k);
            EXPECT_GT(supply, 0) << label << " is no tile label";
            EXPECT_GE(supply, n) << "stock of " << label;
        }
        for (const auto& [k, sym] : t.symbols) {
            EXPECT_LT(k, int(t.labels.size()));
            EXPECT_EQ(sym, "shu1");
            EXPECT_EQ(t.labels[size_t(k)], "-") << "only the minus tile has its own symbol";
        }
        for (int k = 0; k < int(t.labels.size()); ++k) {
            EXPECT_GE(tiles::stockOf(t, k), 1);
            EXPECT_EQ(tiles::symbolOf(t, k), t.labels[size_t(k)] == "-" ? "shu1" : "shu");
        }
        if (t.form == tiles::StockForm::PerTile) {
            EXPECT_EQ(t.perTile.size(), t.labels.size());
        }
        for (int g : t.wired) EXPECT_TRUE(g >= 1 && g <= 6);
        if (t.page == "lian1") {
            EXPECT_TRUE(t.wired.empty() && t.unwired.empty());
        }
    }
}

// Where a page's stock is made to match its answer, a complete answer uses every clone.
TEST(TileTables, StocksThatEqualTheAnswerCounts) {
    for (auto [lesson, page] : {std::pair{14, "lian1"}, {16, "lian1"}, {18, "tiandi3"}}) {
        const TileRow* t = tiles::findTilePage(lesson, page);
        ASSERT_NE(t, nullptr);
        auto c = counts(t->answer);
        for (int k = 0; k < int(t->labels.size()); ++k) {
            int n = c.count(t->labels[size_t(k)]) ? c[t->labels[size_t(k)]] : 1;
            EXPECT_EQ(tiles::stockOf(*t, k), n) << lesson << " " << page << " tile " << k;
        }
    }
}

// The stock forms as written in the tables: uniform, special-tile (first group wins), per tile.
TEST(TileTables, StockForms) {
    struct Case {
        int lesson;
        const char* page;
        std::vector<int> stocks;  // per tile
    } cases[] = {
        {10, "tiandi4", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {16, "tiandi3", {1, 1, 4, 1, 1, 1, 1, 1}},
        {18, "tiandi3", {1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 2, 2}},
        {14, "lian1", {2, 2, 4, 2, 2}},
        {16, "lian1", {1, 4, 3, 1, 3}},
        {18, "tiandi4", {3, 3}},
    };
    for (const auto& c : cases) {
        const TileRow* t = tiles::findTilePage(c.lesson, c.page);
        ASSERT_NE(t, nullptr);
        std::vector<int> got;
        for (int k = 0; k < int(t->labels.size()); ++k) got.push_back(tiles::stockOf(*t, k));
        EXPECT_EQ(got, c.stocks) << c.lesson << " " << c.page;
    }
    TileRow shared{.labels = {"1", "2", "3"}, .form = tiles::StockForm::SpecialTile, .stock = 1,
                   .groups = {{{1}, 3}, {{1, 2}, 2}}};
    EXPECT_EQ(tiles::stockOf(shared, 1), 3);
    EXPECT_EQ(tiles::stockOf(shared, 2), 2);
    EXPECT_EQ(tiles::stockOf(shared, 0), 1);
    EXPECT_EQ(tiles::stockOf(shared, 7), 0) << "no such tile";
    TileRow shortList{.labels = {"1", "2"}, .form = tiles::StockForm::PerTile, .perTile = {2}};
    EXPECT_EQ(tiles::stockOf(shortList, 1), 0);
}

// Each row reads right under its task, so the picture the page shows is answered by the row.
TEST(TileTables, RowsReadRightUnderTheirTasks) {
    for (const auto& t : tiles::tilePages()) {
        SCOPED_TRACE("lesson " + std::to_string(t.lesson) + " " + t.page);
        const Row& a = t.answer;
        switch (t.task) {
        case tiles::Task::Count:
        case tiles::Task::Order:
            EXPECT_TRUE(std::all_of(a.begin(), a.end(), isNumber));
            if (t.task == tiles::Task::Order) {
                for (size_t i = 1; i < a.size(); ++i) EXPECT_EQ(num(a[i]), num(a[i - 1]) + 1);
            }
            break;
        case tiles::Task::Add:
            EXPECT_TRUE(sumTriples(a));
            break;
        case tiles::Task::CountAdd:
            EXPECT_TRUE(countAddForm(t));
            break;
        case tiles::Task::CountSub:
            ASSERT_EQ(a.size(), 6u);
            EXPECT_EQ(a[3], "-");
            EXPECT_EQ(num(a[0]) - num(a[1]), num(a[5]));
            EXPECT_TRUE(a[2] == a[0] && a[4] == a[1]);
            break;
        case tiles::Task::Split:
            ASSERT_EQ(a.size() % 3, 0u);
            for (size_t i = 0; i < a.size(); i += 3) EXPECT_EQ(num(a[i]), num(a[i + 1]) + num(a[i + 2]));
            break;
        case tiles::Task::Add3:
            ASSERT_EQ(a.size() % 4, 0u);
            for (size_t i = 0; i < a.size(); i += 4)
                EXPECT_EQ(num(a[i]) + num(a[i + 1]) + num(a[i + 2]), num(a[i + 3]));
            break;
        case tiles::Task::Mixed:
            ASSERT_EQ(a.size(), 5 * t.given.size());
            for (size_t g = 0; g < t.given.size(); ++g) {
                int v = t.given[g];
                const std::string* p = &a[5 * g];
                v = p[0] == "+" ? v + num(p[1]) : v - num(p[1]);
                EXPECT_GE(v, 0);
                v = p[2] == "+" ? v + num(p[3]) : v - num(p[3]);
                EXPECT_EQ(v, num(p[4])) << "group " << g;
            }
            break;
        case tiles::Task::Signs:
            ASSERT_EQ(t.given.size(), 3 * a.size());
            for (size_t k = 0; k < a.size(); ++k) {
                int x = t.given[3 * k], y = t.given[3 * k + 1], z = t.given[3 * k + 2];
                EXPECT_EQ(a[k] == "+" ? x + y : x - y, z) << "sentence " << k;
                EXPECT_NE(a[k] == "+" ? x - y : x + y, z) << "only one sign fits sentence " << k;
            }
            break;
        case tiles::Task::SumToTen:
            EXPECT_EQ(t.judge, tiles::Judge::Sum);
            EXPECT_EQ(t.slots, 5);
            break;
        }
    }
}

// Page buttons and clone scales, as each page's row gives them.
TEST(TileTables, ButtonsAndScales) {
    struct Case {
        int lesson;
        const char* page;
        std::vector<int> wired, unwired;
        double scale;
    } cases[] = {
        {10, "tiandi4", {3}, {2}, 1.2}, {11, "tiandi3", {2, 3, 4}, {}, 2},   {12, "lian1", {}, {}, 1},
        {12, "tiandi3", {2, 3, 4}, {}, 1.2}, {13, "tiandi4", {3, 4, 5}, {}, 1}, {13, "tiandi5", {4, 5, 6}, {}, 1},
        {13, "tiandi6", {5}, {4}, 1},  {14, "lian1", {}, {}, 1},           {14, "tiandi4", {3, 4, 5}, {}, 1},
        {14, "tiandi6", {5}, {3, 4}, 1}, {15, "tiandi4", {3, 4, 5}, {}, 1}, {16, "lian1", {}, {}, 1},
        {16, "tiandi1", {2}, {}, 1},   {16, "tiandi2", {1, 2, 3}, {}, 1},  {16, "tiandi3", {2, 3, 4}, {}, 1},
        {16, "tiandi4", {3, 4, 5}, {}, 1}, {17, "lian1", {}, {}, 1.2},     {17, "tiandi1", {2}, {}, 1},
        {17, "tiandi2", {1, 2, 3}, {}, 1}, {17, "tiandi3", {2, 3, 4}, {}, 1}, {18, "tiandi1", {2}, {}, 1},
        {18, "tiandi2", {1, 2, 3}, {}, 1}, {18, "tiandi3", {2, 3, 4}, {}, 0.7}, {18, "tiandi4", {3}, {2}, 1},
    };
    for (const auto& c : cases) {
        const TileRow* t = tiles::findTilePage(c.lesson, c.page);
        ASSERT_NE(t, nullptr) << c.lesson << " " << c.page;
        EXPECT_EQ(t->wired, c.wired) << c.lesson << " " << c.page;
        EXPECT_EQ(t->unwired, c.unwired) << c.lesson << " " << c.page;
        EXPECT_DOUBLE_EQ(t->scale, c.scale) << c.lesson << " " << c.page;
    }
}

TEST(TileTables, SortPageTargets) {
    const auto& s = tiles::sortPage();
    EXPECT_EQ(s.lesson, 15);
    EXPECT_EQ(s.page, "tiandi1");
    EXPECT_EQ(s.stock, 10);
    ASSERT_EQ(s.targets.size(), 6u);
    std::set<int> seen(s.targets.begin(), s.targets.end());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(s.instruction.empty());
}

}  // namespace
