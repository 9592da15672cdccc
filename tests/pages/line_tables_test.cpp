// The line-matching tables against what their pages need: bounds that cover every item the page
// shows (an item outside them would take no click), enough layers and records for every left item,
// a key in left-item order, and page buttons of the page's own chain.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "pages/linematch/tables/line_table.h"

namespace {

using linematch::LineRow;
using linematch::Rule;

TEST(LineTables, EveryRowCoversItsItems) {
    std::set<std::pair<int, std::string>> seen;
    for (const LineRow& r : linematch::linePages()) {
        SCOPED_TRACE("lesson " + std::to_string(r.lesson) + " " + r.page);
        EXPECT_TRUE(seen.insert({r.lesson, r.page}).second) << "one row per page";
        EXPECT_EQ(r.mcNum - 1, int(r.left.size()));
        EXPECT_EQ(r.ncNum - 1, int(r.right.size()));
        ASSERT_EQ(r.key.size(), r.left.size());
        for (size_t i = 0; i < r.key.size(); ++i) {
            EXPECT_EQ(r.key[i].first, int(i) + 1);
            EXPECT_GE(r.key[i].second, r.rule == Rule::SortOrFree ? 0 : 1);
            EXPECT_LE(r.key[i].second, int(r.right.size()));
        }
        if (r.rule == Rule::TwoSided) continue;  // its own layers and flags
        EXPECT_GE(r.lineBound - 1, int(r.left.size())) << "a line layer on the page per left item";
        EXPECT_GE(r.layersMade, int(r.left.size()));
        EXPECT_GE(r.records, int(r.left.size()));
        if (r.page == "lian1") {
            EXPECT_TRUE(r.wired.empty() && r.unwired.empty()) << "practice pages have no page buttons";
        } else {
            int self = std::stoi(r.page.substr(6));
            for (int g : r.wired) EXPECT_LE(std::abs(g - self), 1) << "g" << g << " is a neighbour in the chain";
        }
        if (!r.seBox.empty()) {
            EXPECT_EQ(r.seBox.size(), r.objects.size());
        }
    }
}

}  // namespace
