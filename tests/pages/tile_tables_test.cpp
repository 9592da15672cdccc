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
// Accepts one or two digits, so "0" to "99". The empty string, the signs and anything of three
// characters or more are no numbers. The empty-slot mark "99" does pass, which is why
// RowsFitTheEngine rules it out by itself.
bool isNumber(const std::string& s) {
    return !s.empty() && s.size() <= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
// Anything that is no number becomes -1000, far below every value a label can have, so most sums
// with a sign in them fail by themselves. The sentinel can still balance an equation: "-" plus "0"
// gives -1000, which equals "+". Callers therefore also test for numbers, signs or negative
// values.
int num(const std::string& s) { return isNumber(s) ? std::stoi(s) : -1000; }
bool isDigit(const std::string& s) { return s.size() == 1 && isNumber(s); }

// Maps each distinct label to how often it occurs, so the size of the map is the number of
// different labels. Callers ask with count(), which leaves absent labels out; operator[] would add
// them with 0.
std::map<std::string, int> counts(const Row& r) {
    std::map<std::string, int> c;
    for (const auto& v : r) c[v]++;
    return c;
}
// The occurrence counts of the labels, largest first: {4, 3, 3, 1, 1}.
std::vector<int> profile(const Row& r) {
    // Sorting through reverse iterators puts the largest count first. The labels themselves are
    // dropped: {"3", "6", "3"} gives {2, 1}. An empty row gives an empty profile, so a caller that
    // reads entry 0 or 1 must have checked the size before.
    std::vector<int> p;
    for (const auto& [label, n] : counts(r)) p.push_back(n);
    std::sort(p.rbegin(), p.rend());
    return p;
}
// A repeated label shares one map key, so the map is then smaller than the row. An empty row
// passes.
bool allDifferent(const Row& r) { return counts(r).size() == r.size(); }
bool noSigns(const Row& r) { return std::none_of(r.begin(), r.end(), isSign); }
// Counts tiles rather than distinct labels: two tiles with the same unused label count as 2, and
// one use of a label makes all its tiles count as used.
int labelsUnused(const TileRow& t) {
    auto c = counts(t.answer);
    return int(std::count_if(t.labels.begin(), t.labels.end(), [&](const std::string& l) { return !c.count(l); }));
}
// Reads the row as a, b, a + b, three slots at a time. An empty row passes, so the forms that use
// this also fix the size, or rely on the check for an empty answer in AnswersFitTheirForms.
bool sumTriples(const Row& r) {
    if (r.size() % 3) return false;
    // The test on the third entry is needed because of the -1000 from num: "-", "0", "+" would
    // otherwise read as -1000 + 0 = -1000 and pass.
    for (size_t i = 0; i < r.size(); i += 3)
        if (num(r[i]) + num(r[i + 1]) != num(r[i + 2]) || !isNumber(r[i + 2])) return false;
    return true;
}
// The range must lie inside the row, since nothing is clamped here. Callers put their size check
// first and let && or an ASSERT stop before the slice is taken.
Row slice(const Row& r, size_t from, size_t n) { return Row(r.begin() + long(from), r.begin() + long(from + n)); }
bool isCompare(const std::string& s) { return s == ">" || s == "<"; }
bool isTeen(const std::string& s) { return num(s) >= 11 && num(s) <= 19; }
// Tells whether the answer can be read off the tiles from left to right, skipping tiles but never
// going back. With labels 1, 2, 3, 4 the answer 1, 3, 4 passes, while 3, 1 fails: after 3 only
// tile 4 is left to search.
bool inTileOrder(const TileRow& t) {
    size_t at = 0;
    for (const auto& v : t.answer) {
        while (at < t.labels.size() && t.labels[at] != v) ++at;
        if (at == t.labels.size()) return false;
        // Steps past the matched tile, so a label that occurs twice in the answer needs a second
        // tile of its own further on.
        ++at;
    }
    return true;
}
// Triples a, b, a op b, each entry checked by `each(a, b, c)`.
bool triples(const Row& r, char op, const std::function<bool(int, int, int)>& each = nullptr) {
    // Unlike sumTriples, this refuses an empty row.
    if (r.empty() || r.size() % 3) return false;
    for (size_t i = 0; i < r.size(); i += 3) {
        int a = num(r[i]), b = num(r[i + 1]), c = num(r[i + 2]);
        // The negative check turns away signs, which num makes -1000, and differences below zero.
        // Any op other than '+' is taken as a subtraction. For '-', the entries 14, 4, 10 pass and
        // 4, 14, 10 do not.
        if (a < 0 || b < 0 || c < 0 || (op == '+' ? a + b : a - b) != c) return false;
        if (each && !each(a, b, c)) return false;
    }
    return true;
}
// The whole comes first here, as in 5, 3, 2, which is the reverse of sumTriples. Both parts must
// be at least 1, so a split with 0 fails, and so does a sign in a part's place.
bool wholePartPart(const Row& r) {
    if (r.empty() || r.size() % 3) return false;
    for (size_t i = 0; i < r.size(); i += 3)
        if (num(r[i]) != num(r[i + 1]) + num(r[i + 2]) || num(r[i + 1]) < 1 || num(r[i + 2]) < 1) return false;
    return true;
}
// Looks at the answer only. The page may well have tiles with these labels; they just must not be
// needed for a right answer.
bool notInRow(const TileRow& t, std::initializer_list<const char*> labels) {
    auto c = counts(t.answer);
    for (const char* l : labels)
        if (c.count(l)) return false;
    return true;
}
// Where the named label occurs in the row it must occur exactly the given number of times, while
// each other label may occur once at most.
bool atMostOnceBut(const Row& r, const std::string& label, int times) {
    for (const auto& [l, n] : counts(r))
        if (l == label ? n != times : n > 1) return false;
    return true;
}

// One checker per answer form, as the page tables state the forms.
using Form = std::function<bool(const TileRow&)>;

// The form text serves only the failure message; check does the work. A null check stands for the
// a, b, a, +, b, a+b form, which AnswersFitTheirForms hands to countAddForm.
struct FormCase {
    int lesson;
    const char* page;
    const char* form;
    Form check;
};

// The list is built on the first call and then shared by the tests. It is also the list of pages
// the tables must hold, so a page added to the tables needs an entry here or
// EveryPageHasItsRowAndOnlyThose fails.
const std::vector<FormCase>& formCases() {
    static const std::vector<FormCase> cases = {
        {10, "tiandi4", "first and last equal, the two between differ from it and each other",
         [](const TileRow& t) {
             const Row& a = t.answer;
             // The size test has to come first, because the && chain then stops before it indexes
             // a short row. The other checkers that index the answer do the same. The row 3, 1, 2,
             // 3 fits this form.
             return a.size() == 4 && a[0] == a[3] && a[1] != a[0] && a[2] != a[0] && a[1] != a[2] && noSigns(a);
         }},
        {11, "tiandi3", "four different numbers, one label unused",
         [](const TileRow& t) { return t.answer.size() == 4 && allDifferent(t.answer) && labelsUnused(t) == 1; }},
        {12, "lian1", "every label once, in tile order", [](const TileRow& t) { return t.answer == t.labels; }},
        {12, "tiandi3", "two different numbers",
         [](const TileRow& t) { return t.answer.size() == 2 && allDifferent(t.answer); }},
        {13, "tiandi4", "every label once, not in tile order",
         [](const TileRow& t) {
             // Sorted copies compare the labels without regard to order, so repeats must match
             // too. The unsorted originals are then compared to make sure the answer is not simply
             // the tile order.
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
             // p is the start of a pair of triples: p to p+2 is the first sentence, p+3 to p+5 the
             // second. In 1, 4, 5, 4, 1, 5 each addend turns up in the other's place and the sum
             // stays. Equal addends are refused, since swapping them would change nothing.
             for (size_t p = 0; p < 12; p += 6)
                 if (a[p] != a[p + 4] || a[p + 1] != a[p + 3] || a[p + 2] != a[p + 5] || a[p] == a[p + 1]) return false;
             // Each pair uses its three values twice, so this profile needs exactly one value
             // common to both pairs. 1, 4, 5, 4, 1, 5 followed by 2, 3, 5, 3, 2, 5 has 5 four
             // times and 1, 2, 3 and 4 twice each.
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
             // The fourth triple is held only by its sum and by the profile. 1, 2, 3 twice, then
             // 1, 1, 2 and 3, 4, 7 fits: 1 occurs four times, 2 and 3 three times, 4 and 7 once.
             return a.size() == 12 && sumTriples(a) && slice(a, 0, 3) == slice(a, 3, 3) && a[6] == a[7] &&
                    labelsUnused(t) == 0 && noSigns(a) && profile(a) == std::vector<int>{4, 3, 3, 1, 1};
         }},
        {16, "tiandi1", "a, b, a, +, b, a+b", nullptr},
        {16, "tiandi2", "a, b, a, +, b, a+b", nullptr},
        {16, "tiandi3", "a, a, a, -, a, 0",
         [](const TileRow& t) {
             const Row& a = t.answer;
             // A row such as 3, 3, 3, -, 3, 0 fits. The profile also keeps the number itself from
             // being 0, because the result would then be a fifth copy of it and the counts would
             // be {5, 1}.
             return a.size() == 6 && a[0] == a[1] && a[0] == a[2] && a[0] == a[4] && a[3] == "-" &&
                    num(a[5]) == num(a[0]) - num(a[1]) && !counts(a).count("+") &&
                    profile(a) == std::vector<int>{4, 1, 1};
         }},
        {16, "tiandi4", "two triples whole, part, part; all six different",
         [](const TileRow& t) {
             const Row& a = t.answer;
             // Signs are refused before the sums are looked at, because num gives every sign the
             // same -1000 and "-", "+", "0" would pass as a whole and its parts.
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
             // The counts add up to the sixteen slots: 5 + 3 + 2 + 2 + 4 times 1. A profile fixes
             // how often labels repeat, not which digits they are.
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
             // Sign, number, sign, number, result is the same five-slot group that the Mixed task
             // works out in RowsReadRightUnderTheirTasks. The starting number is not among the
             // slots.
             const Row& a = t.answer;
             return a.size() == 5 && isSign(a[0]) && isSign(a[2]) && a[0] != a[2] && isDigit(a[1]) &&
                    isDigit(a[3]) && isDigit(a[4]) && allDifferent({a[1], a[3], a[4]});
         }},
        {18, "tiandi3", "two groups: sign, digit, other sign, two digits; same opening sign and ending",
         [](const TileRow& t) {
             const Row& a = t.answer;
             if (a.size() != 10) return false;
             // g is the first slot of a group of five. Each group is checked for its own layout
             // before the two are compared with each other.
             for (size_t g = 0; g < 10; g += 5)
                 if (!isSign(a[g]) || !isSign(a[g + 2]) || a[g] == a[g + 2] || !isDigit(a[g + 1]) ||
                     !isDigit(a[g + 3]) || !isDigit(a[g + 4]))
                     return false;
             if (a[0] != a[5] || a[3] != a[8] || a[4] != a[9]) return false;
             auto c = counts(a);
             // With both signs and both ending digits used twice, the two remaining entries must
             // be single. The digits after the opening signs therefore differ between the groups:
             // +, 3, -, 1, 5 and +, 2, -, 1, 5 fit, and the same group written twice does not.
             return c["+"] == 2 && c["-"] == 2 && profile(a) == std::vector<int>{2, 2, 2, 2, 1, 1};
         }},
        {18, "tiandi4", "three times the same sign",
         [](const TileRow& t) {
             const Row& a = t.answer;
             return a.size() == 3 && isSign(a[0]) && a[1] == a[0] && a[2] == a[0];
         }},
        // Lessons 6 to 8: no answer row holds an operator sign.
        {6, "tiandi1", "two labels: one label twice", [](const TileRow& t) { return t.answer.size() == 2 && t.answer[0] == t.answer[1]; }},
        {6, "tiandi2", "six sum triples; one label six times",
         [](const TileRow& t) { return t.answer.size() == 18 && sumTriples(t.answer) && profile(t.answer)[0] == 6 && profile(t.answer)[1] < 6; }},
        {6, "lian1", "four sum triples; one label four times, each other label twice",
         [](const TileRow& t) { return t.answer.size() == 12 && sumTriples(t.answer) && profile(t.answer) == std::vector<int>{4, 2, 2, 2, 2}; }},
        {6, "tiandi4", "sums within 5",
         [](const TileRow& t) { return triples(t.answer, '+', [](int a, int b, int c) { return a > 0 && b > 0 && c <= 5; }); }},
        {7, "tiandi1", "eight labels, only 1 to 3; one label five times",
         [](const TileRow& t) {
             // The range test also rejects signs, which num turns into -1000.
             return t.answer.size() == 8 && std::all_of(t.answer.begin(), t.answer.end(), [](const std::string& v) { return num(v) >= 1 && num(v) <= 3; }) &&
                    profile(t.answer)[0] == 5;
         }},
        {7, "tiandi2", "two triples whole, part, part", [](const TileRow& t) { return t.answer.size() == 6 && wholePartPart(t.answer); }},
        {7, "tiandi3", "eight labels, only 1 to 4",
         [](const TileRow& t) {
             return t.answer.size() == 8 && std::all_of(t.answer.begin(), t.answer.end(), [](const std::string& v) { return num(v) >= 1 && num(v) <= 4; });
         }},
        {7, "lian1", "one triple whole, part, part, all three different",
         [](const TileRow& t) { return t.answer.size() == 3 && wholePartPart(t.answer) && allDifferent(t.answer); }},
        {7, "tiandi4", "differences within 5",
         [](const TileRow& t) { return triples(t.answer, '-', [](int a, int b, int c) { return a <= 5 && b > 0 && c > 0; }); }},
        {8, "tiandi3", "a sum and a difference, each with a 0",
         [](const TileRow& t) {
             // The zeros are counted per slice, so that two zeros in the sum cannot make up for a
             // difference without one. The size check in front keeps both slices inside the row.
             return t.answer.size() == 6 && triples(slice(t.answer, 0, 3), '+') && triples(slice(t.answer, 3, 3), '-') &&
                    counts(slice(t.answer, 0, 3)).count("0") && counts(slice(t.answer, 3, 3)).count("0");
         }},
        {8, "tiandi4", "six labels of two: one four times, the other twice",
         [](const TileRow& t) { return t.answer.size() == 6 && profile(t.answer) == std::vector<int>{4, 2}; }},
        {8, "lian1", "six numbers 0 to 5: tile 0's label twice, four others once",
         [](const TileRow& t) {
             const Row& a = t.answer;
             // Reading the count through operator[] gives 0 when the first tile's label is absent,
             // so such a row simply fails. The profile allows one repeated label only, which makes
             // tile 0's label that one.
             return a.size() == 6 && counts(a)[t.labels[0]] == 2 && profile(a) == std::vector<int>{2, 1, 1, 1, 1} &&
                    std::all_of(a.begin(), a.end(), [](const std::string& v) { return num(v) >= 0 && num(v) <= 5; });
         }},
        {14, "tiandi1", "sum triples", [](const TileRow& t) { return t.answer.size() == 6 && sumTriples(t.answer); }},
        // Lessons 20 and 21.
        {20, "tiandi1", "three different labels, not in tile order",
         [](const TileRow& t) { return t.answer.size() == 3 && allDifferent(t.answer) && !inTileOrder(t); }},
        {20, "tiandi2", "the ten labels in tile order", [](const TileRow& t) { return t.answer == t.labels && t.answer.size() == 10; }},
        {20, "tiandi4", "three numbers as tens digit, ones digit; every label, one twice",
         [](const TileRow& t) {
             const Row& a = t.answer;
             if (a.size() != 6 || labelsUnused(t) != 0 || profile(a) != std::vector<int>{2, 1, 1, 1, 1}) return false;
             // Steps through the tens places. A leading 0 or a sign is below 1 and fails, while
             // the ones digit may be 0, as in 2, 0 for twenty.
             for (size_t i = 0; i < 6; i += 2)
                 if (num(a[i]) < 1 || !isDigit(a[i + 1])) return false;
             return true;
         }},
        {20, "lian1", "three of the four labels in tile order",
         [](const TileRow& t) { return t.answer.size() == 3 && allDifferent(t.answer) && inTileOrder(t) && labelsUnused(t) == 1; }},
        {21, "tiandi1", "two different single digits",
         [](const TileRow& t) { return t.answer.size() == 2 && allDifferent(t.answer) && isDigit(t.answer[0]) && isDigit(t.answer[1]); }},
        {21, "tiandi3", "three comparisons; signs one and two; one number three times, another twice",
         [](const TileRow& t) {
             const Row& a = t.answer;
             if (a.size() != 9) return false;
             Row signs, numbers;
             // Every third entry from slot 1 on is a sign: slots 1, 4 and 7. The other six are the
             // numbers.
             for (size_t i = 0; i < 9; ++i) (i % 3 == 1 ? signs : numbers).push_back(a[i]);
             if (!std::all_of(signs.begin(), signs.end(), isCompare)) return false;
             auto sp = profile(signs), np = profile(numbers);
             // The sign profile has two entries, so both signs must occur. For the six numbers 3 +
             // 2 leaves one over, which makes three different numbers in all. The size test guards
             // np[1], which does not exist when all six are equal.
             return sp == std::vector<int>{2, 1} && np.size() >= 2 && np[0] == 3 && np[1] == 2;
         }},
        {21, "tiandi5", "tens digit, ones digit and the number, from 11 to 19",
         [](const TileRow& t) {
             const Row& a = t.answer;
             // The tens digit needs no range of its own: the number must lie between 11 and 19 and
             // equal the two digits put together, as in 1, 4, 14.
             return a.size() == 3 && isDigit(a[0]) && isDigit(a[1]) && isTeen(a[2]) && num(a[0]) * 10 + num(a[1]) == num(a[2]);
         }},
        {21, "lian1", "two chains n s n s n; each repeats one sign, the two differ; every number tile once",
         [](const TileRow& t) {
             const Row& a = t.answer;
             if (a.size() != 10) return false;
             Row numbers;
             // c is the start of a chain: its numbers are at c, c+2 and c+4, its signs at c+1 and
             // c+3. A chain such as 9 > 5 > 2 keeps to one sign.
             for (size_t c = 0; c < 10; c += 5) {
                 if (!isCompare(a[c + 1]) || a[c + 1] != a[c + 3]) return false;
                 for (size_t i = 0; i < 5; i += 2) numbers.push_back(a[c + i]);
             }
             std::sort(numbers.begin(), numbers.end());
             // The page's number tiles must be its first six labels, with the sign tiles after
             // them. Comparing sorted copies makes the answer use every one of those tiles once,
             // whichever chain it goes to.
             Row tiles(t.labels.begin(), t.labels.begin() + 6);
             std::sort(tiles.begin(), tiles.end());
             return a[1] != a[6] && numbers == tiles;
         }},
        // Lessons 22 and 23: numbers only.
        {22, "lian1", "one triple: a teen number, a single digit, their sum; seven tiles unused",
         [](const TileRow& t) {
             return triples(t.answer, '+', [](int a, int b, int) { return a >= 11 && a <= 19 && b <= 9; }) && t.answer.size() == 3 && labelsUnused(t) == 7;
         }},
        {22, "tiandi1", "four triples 10 and a single digit make a teen number; 10 four times, 11 unused",
         [](const TileRow& t) {
             // Exactly one addend is 10 and the larger addend is 10, so the other is a single
             // digit; both 10, 3, 13 and 3, 10, 13 fit. A sum from 11 up rules out 10 + 0. The
             // four tens are thus one per triple, and the remaining eight entries must all differ.
             return t.answer.size() == 12 &&
                    triples(t.answer, '+', [](int a, int b, int c) { return (a == 10) != (b == 10) && std::max(a, b) == 10 && c >= 11 && c <= 19; }) &&
                    atMostOnceBut(t.answer, "10", 4) && notInRow(t, {"11"});
         }},
        {22, "tiandi4", "two triples: a teen number and a single digit; every label once",
         [](const TileRow& t) {
             return t.answer.size() == 6 && triples(t.answer, '+', [](int a, int b, int) { return a >= 11 && a <= 19 && b <= 9; }) && allDifferent(t.answer) &&
                    labelsUnused(t) == 0;
         }},
        {23, "ketang1", "five different labels, none above 6; five tiles unused",
         [](const TileRow& t) {
             const Row& a = t.answer;
             return a.size() == 5 && allDifferent(a) && labelsUnused(t) == 5 &&
                    std::all_of(a.begin(), a.end(), [](const std::string& v) { return num(v) >= 1 && num(v) <= 6; });
         }},
        {23, "tiandi1", "three triples: a teen number less a single digit; 14 twice; 10 and 15 unused",
         [](const TileRow& t) {
             // Only 14 may repeat, and it must not be needed more than the two times its form
             // names. The number taken away may be at most 9, so 14, 4, 10 would pass the triples
             // check but fails here on the unused 10.
             return t.answer.size() == 9 && triples(t.answer, '-', [](int a, int b, int) { return a >= 11 && a <= 19 && b <= 9; }) &&
                    atMostOnceBut(t.answer, "14", 2) && notInRow(t, {"10", "15"});
         }},
        {23, "tiandi3", "two difference triples; every label once",
         [](const TileRow& t) { return t.answer.size() == 6 && triples(t.answer, '-') && allDifferent(t.answer) && labelsUnused(t) == 0; }},
        {23, "tiandi4", "two difference triples; 4 twice; 10 and 15 unused",
         [](const TileRow& t) {
             return t.answer.size() == 6 && triples(t.answer, '-') && atMostOnceBut(t.answer, "4", 2) && notInRow(t, {"10", "15"});
         }},
        {23, "tiandi5", "two triples: a teen number less a single digit; every label once",
         [](const TileRow& t) {
             return t.answer.size() == 6 && triples(t.answer, '-', [](int a, int b, int) { return a >= 11 && a <= 19 && b <= 9; }) &&
                    allDifferent(t.answer) && labelsUnused(t) == 0;
         }},
    };
    return cases;
}

// Checks a, b, a, +, b, a+b, for example 3, 2, 3, +, 2, 5. The two counts must differ and be
// single digits, while the sum may have two digits as long as some tile carries it. It serves the
// null entries of formCases and the CountAdd task.
bool countAddForm(const TileRow& t) {
    const Row& a = t.answer;
    return a.size() == 6 && isDigit(a[0]) && isDigit(a[1]) && a[0] != a[1] && a[2] == a[0] && a[3] == "+" &&
           a[4] == a[1] && num(a[5]) == num(a[0]) + num(a[1]) && counts(t.labels).count(a[5]) &&
           !counts(a).count("-");
}

TEST(TileTables, EveryPageHasItsRowAndOnlyThose) {
    std::set<std::pair<int, std::string>> want, have;
    for (const auto& c : formCases()) want.insert({c.lesson, c.page});
    // This page has no entry in formCases, so it has to be added by hand for the two sets to
    // match.
    want.insert({17, "lian1"});
    // insert reports false for a key that is already there, which catches a page with two rows. A
    // set comparison alone would not notice it.
    for (const auto& r : tiles::tilePages()) EXPECT_TRUE(have.insert({r.lesson, r.page}).second) << r.lesson << " " << r.page;
    EXPECT_EQ(have, want);
    EXPECT_EQ(tiles::findTilePage(16, "tiandi9"), nullptr);
    EXPECT_EQ(tiles::findTilePage(16, "tiandi3")->lesson, 16);
}

TEST(TileTables, AnswersFitTheirForms) {
    for (const auto& c : formCases()) {
        const TileRow* t = tiles::findTilePage(c.lesson, c.page);
        // Stops the whole test at a missing row, since the checks after it dereference the
        // pointer.
        ASSERT_NE(t, nullptr) << c.lesson << " " << c.page;
        bool ok = c.check ? c.check(*t) : countAddForm(*t);
        EXPECT_TRUE(ok) << "lesson " << c.lesson << " " << c.page << ": " << c.form;
        // Some checkers are true for an empty row, sumTriples for one, so emptiness is ruled out
        // here for every form.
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
        // A page judged by its sum has no single right filling, so its answer stays empty. The
        // continue also skips the checks on symbols, stocks and buttons further down.
        if (t.judge == tiles::Judge::Sum) {
            EXPECT_TRUE(t.answer.empty());
            continue;
        }
        EXPECT_EQ(int(t.answer.size()), t.slots);
        for (const auto& [label, n] : counts(t.answer)) {
            EXPECT_NE(label, "99");
            // Several tiles may share a label, so their stocks are added up: two tiles with "1"
            // and a stock of one each supply two. A supply of 0 means that no tile has the label,
            // or that those that do have no stock.
            int supply = 0;
            for (int k = 0; k < int(t.labels.size()); ++k)
                if (t.labels[size_t(k)] == label) supply += tiles::stockOf(t, k);
            EXPECT_GT(supply, 0) << label << " is no tile label";
            EXPECT_GE(supply, n) << "stock of " << label;
        }
        // Symbols of their own: the minus tile's, the classroom page's cards, the tools after the tiles.
        for (const auto& [k, sym] : t.symbols) {
            EXPECT_LT(k, int(t.labels.size()));
            if (t.page == "ketang1") EXPECT_EQ(sym, "kjk");
            else EXPECT_EQ(t.labels[size_t(k)], "-") << "only the minus tile has its own symbol";
        }
        for (int k = 0; k < tiles::tileCount(t); ++k) {
            EXPECT_GE(tiles::stockOf(t, k), 1);
            // Tool tiles are numbered after the labelled ones, so they must be tested first:
            // labels[k] does not exist for them. With 20 labels, tile 20 is tools[0] and tile 21
            // is tools[1]. The classroom page comes before the minus sign because all its tiles
            // share one symbol.
            std::string want = k >= int(t.labels.size()) ? t.tools[size_t(k) - t.labels.size()]
                               : t.page == "ketang1"     ? "kjk"
                               : t.labels[size_t(k)] == "-" ? "shu1"
                                                         : "shu";
            EXPECT_EQ(tiles::symbolOf(t, k), want) << "tile " << k;
        }
        // The list needs an entry for each labelled tile, because stockOf gives 0 for a tile
        // beyond its end, as the StockForms test shows.
        if (t.form == tiles::StockForm::PerTile) {
            EXPECT_EQ(t.perTile.size(), t.labels.size());
        }
        for (int g : t.wired) EXPECT_TRUE(g >= 1 && g <= 6);
        // Practice pages have no numbered page buttons, neither working nor idle ones.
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
            // A tile whose label the answer does not use is still expected to have a stock of one,
            // so that the child can pick it wrongly.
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
        {6, "lian1", {2, 4, 2, 2, 2}},
        {8, "lian1", {2, 1, 1, 1, 1, 1, 1, 1}},
        {21, "tiandi1", {5, 1, 1, 1}},
        {21, "tiandi5", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 5, 20}},
        {22, "tiandi1", {1, 1, 1, 1, 4, 1, 1, 1, 1, 1}},
        {22, "tiandi4", {1, 1, 1, 1, 4, 1}},
        {23, "tiandi1", {1, 1, 1, 1, 1, 1, 2, 1, 1, 1}},
        {23, "tiandi4", {2, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        const TileRow* t = tiles::findTilePage(c.lesson, c.page);
        ASSERT_NE(t, nullptr);
        std::vector<int> got;
        // tileCount includes the tools, so lesson 21's list has 22 entries, the last two being its
        // tools' 5 and 20. Comparing whole vectors also catches a row with more or fewer tiles
        // than expected.
        for (int k = 0; k < tiles::tileCount(*t); ++k) got.push_back(tiles::stockOf(*t, k));
        EXPECT_EQ(got, c.stocks) << c.lesson << " " << c.page;
    }
    // Groups name tiles by index, not by label. Tile 1 is in both groups and takes 3 from the
    // first, tile 2 is only in the second and takes 2, and tile 0 is in neither and keeps the
    // general stock of 1.
    TileRow shared{.labels = {"1", "2", "3"}, .form = tiles::StockForm::SpecialTile, .stock = 1,
                   .groups = {{{1}, 3}, {{1, 2}, 2}}};
    EXPECT_EQ(tiles::stockOf(shared, 1), 3);
    EXPECT_EQ(tiles::stockOf(shared, 2), 2);
    EXPECT_EQ(tiles::stockOf(shared, 0), 1);
    EXPECT_EQ(tiles::stockOf(shared, 7), 0) << "no such tile";
    // The list covers tile 0 only, so tile 1 exists but has no stock.
    TileRow shortList{.labels = {"1", "2"}, .form = tiles::StockForm::PerTile, .perTile = {2}};
    EXPECT_EQ(tiles::stockOf(shortList, 1), 0);
}

// Each row reads right under its task, so the picture the page shows is answered by the row.
TEST(TileTables, RowsReadRightUnderTheirTasks) {
    for (const auto& t : tiles::tilePages()) {
        SCOPED_TRACE("lesson " + std::to_string(t.lesson) + " " + t.page);
        const Row& a = t.answer;
        // There is no default, so a new task needs a case of its own here to be checked at all.
        // The ASSERTs in the cases guard the indexing after them; one that fails ends the test,
        // leaving the later rows unread.
        switch (t.task) {
        case tiles::Task::Count:
        case tiles::Task::Order:
            EXPECT_TRUE(std::all_of(a.begin(), a.end(), isNumber));
            if (t.task == tiles::Task::Order) {
                // Starts at the second entry, so each number is compared with the one before it:
                // 4, 5, 6 passes, 4, 6 does not.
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
            // The row is a, b, a, -, b, a-b, for example 5, 2, 5, -, 2, 3: both counts first, then
            // the sentence that repeats them.
            EXPECT_EQ(num(a[0]) - num(a[1]), num(a[5]));
            EXPECT_TRUE(a[2] == a[0] && a[4] == a[1]);
            break;
        case tiles::Task::Split:
            ASSERT_EQ(a.size() % 3, 0u);
            for (size_t i = 0; i < a.size(); i += 3) EXPECT_EQ(num(a[i]), num(a[i + 1]) + num(a[i + 2]));
            break;
        case tiles::Task::Add3:
            ASSERT_EQ(a.size() % 4, 0u);
            // Groups of four slots: three addends and their sum.
            for (size_t i = 0; i < a.size(); i += 4)
                EXPECT_EQ(num(a[i]) + num(a[i + 1]) + num(a[i + 2]), num(a[i + 3]));
            break;
        case tiles::Task::Mixed:
            ASSERT_EQ(a.size(), 5 * t.given.size());
            for (size_t g = 0; g < t.given.size(); ++g) {
                // The given number starts the sentence and the five slots continue it. With 4
                // given, the slots +, 3, -, 2, 5 run 4 + 3 = 7, then 7 - 2 = 5, which must equal
                // the last slot. The value in between may not fall below zero.
                int v = t.given[g];
                const std::string* p = &a[5 * g];
                v = p[0] == "+" ? v + num(p[1]) : v - num(p[1]);
                EXPECT_GE(v, 0);
                v = p[2] == "+" ? v + num(p[3]) : v - num(p[3]);
                EXPECT_EQ(v, num(p[4])) << "group " << g;
            }
            break;
        case tiles::Task::Signs:
            // Each sign slot has three printed numbers x, y and z. For 3, 2, 5 only + fits, since
            // 3 - 2 is 1. A sentence with y = 0 fails the second check, because both signs then
            // give x.
            ASSERT_EQ(t.given.size(), 3 * a.size());
            for (size_t k = 0; k < a.size(); ++k) {
                int x = t.given[3 * k], y = t.given[3 * k + 1], z = t.given[3 * k + 2];
                EXPECT_EQ(a[k] == "+" ? x + y : x - y, z) << "sentence " << k;
                EXPECT_NE(a[k] == "+" ? x - y : x + y, z) << "only one sign fits sentence " << k;
            }
            break;
        case tiles::Task::SumToTen:
            // There is no answer row to read here, so only the way of judging and the number of
            // slots are checked.
            EXPECT_EQ(t.judge, tiles::Judge::Sum);
            EXPECT_EQ(t.slots, 5);
            break;
        case tiles::Task::Ops:
            ASSERT_EQ(a.size(), 3 * t.ops.size());
            // ops holds one operator per sentence, in slot order, and sentence k takes slots 3k to
            // 3k+2.
            for (size_t k = 0; k < t.ops.size(); ++k) EXPECT_TRUE(triples(slice(a, 3 * k, 3), t.ops[k])) << "sentence " << k;
            break;
        case tiles::Task::Left:
            ASSERT_EQ(t.given.size(), a.size());
            for (size_t k = 0; k < a.size(); ++k) EXPECT_GT(t.given[k], 0) << "something goes in picture " << k;
            break;
        case tiles::Task::TensOnes:
            ASSERT_EQ(a.size() % 2, 0u);
            // Each pair is a number from 10 to 20: 1, 4 is 14 and 2, 0 is 20, while 2, 1 is
            // refused as 21.
            for (size_t k = 0; k < a.size(); k += 2) EXPECT_TRUE(num(a[k]) >= 1 && num(a[k]) * 10 + num(a[k + 1]) <= 20 && isDigit(a[k + 1]));
            break;
        // given[0] is the length of one comparison in slots: 3 for a > b, 5 for a chain a > b > c.
        // Signs stand at odd offsets within it and are compared with both neighbours; a mark other
        // than > or < fails. The braces are needed because len is initialised inside the switch.
        case tiles::Task::Compare: {
            ASSERT_EQ(t.given.size(), 1u);
            size_t len = size_t(t.given[0]);
            ASSERT_EQ(a.size() % len, 0u);
            for (size_t c = 0; c < a.size(); c += len)
                for (size_t i = c + 1; i < c + len; i += 2)
                    EXPECT_TRUE(a[i] == ">" ? num(a[i - 1]) > num(a[i + 1]) : a[i] == "<" && num(a[i - 1]) < num(a[i + 1])) << "slot " << i;
            break;
        }
        case tiles::Task::BoxStick:
            ASSERT_EQ(a.size(), 3u);
            EXPECT_EQ(num(a[0]) * 10 + num(a[1]), num(a[2]));
            // The order matters, because it sets the tile numbers: the box tool comes directly
            // after the labelled tiles and the stick after it, as the page's own test expects with
            // tiles 20 and 21.
            EXPECT_EQ(t.tools, (std::vector<std::string>{"hezi", "mianbang"}));
            break;
        }
    }
}

// Page buttons and clone scales, as each page's row gives them.
TEST(TileTables, ButtonsAndScales) {
    // These are second copies of the table's values, so a deliberate change to a button or scale
    // must be made in both places. The button lists are compared as vectors, order included.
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
        {6, "tiandi1", {2}, {}, 1},    {6, "tiandi2", {1, 2, 3}, {}, 1},    {6, "lian1", {}, {}, 1.2},
        {6, "tiandi4", {3}, {2}, 1},   {7, "tiandi1", {2}, {}, 0.7},        {7, "tiandi2", {1, 2, 3}, {}, 1.2},
        {7, "tiandi3", {2, 3, 4}, {}, 1.2}, {7, "lian1", {}, {}, 1.2},      {7, "tiandi4", {3}, {2}, 1},
        {8, "tiandi3", {2, 3, 4}, {}, 1}, {8, "tiandi4", {3}, {2}, 1.2},    {8, "lian1", {}, {}, 1},
        {14, "tiandi1", {2}, {}, 1},   {20, "tiandi1", {2}, {}, 1},         {20, "tiandi2", {1, 2, 3}, {}, 0.6},
        {20, "tiandi4", {3, 4, 5}, {}, 1}, {20, "lian1", {}, {}, 1},        {21, "tiandi1", {2}, {}, 1},
        {21, "tiandi3", {2, 3, 4}, {}, 1}, {21, "tiandi5", {4}, {2}, 1},    {21, "lian1", {}, {}, 1},
        {22, "lian1", {}, {}, 1.2},    {22, "tiandi1", {2}, {}, 1},         {22, "tiandi4", {3}, {2}, 1},
        {23, "ketang1", {2}, {}, 1.5}, {23, "tiandi1", {2}, {}, 1},         {23, "tiandi3", {2, 3, 4}, {}, 1},
        {23, "tiandi4", {3, 4, 5}, {}, 0.7}, {23, "tiandi5", {4}, {2}, 1},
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
    // Six targets that form a set of six different values can only be 1 to 6 in some order, so no
    // two baskets ask for the same count. The order itself is left open, and the stock of 10
    // covers the largest.
    std::set<int> seen(s.targets.begin(), s.targets.end());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(s.instruction.empty());
}

}  // namespace
