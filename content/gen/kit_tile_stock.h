#pragma once
// What a page's one row of answers asks of its source tiles: each answer is a tile's label, and
// no label is asked for more often than its tile's stock gives it.
#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace gen::kit {

struct ShortTile {
    std::string label;
    int uses = 0;   // how often the answer row asks for it
    int tile = -1;  // the tile with the label; -1 for none
};

// The first label, in label order, that the row's answers `duiArr` ask for more often than the
// tiles `labels` give it (each tile's stock from stockOf(row, tile)); nothing while they give
// every answer.
template <class Row>
std::optional<ShortTile> shortTile(const Row& row) {
    std::map<std::string, int> used;
    for (const auto& a : row.duiArr) ++used[a];
    for (const auto& [label, n] : used) {
        auto it = std::find(row.labels.begin(), row.labels.end(), label);
        int tile = it == row.labels.end() ? -1 : int(it - row.labels.begin());
        if (tile < 0 || n > stockOf(row, tile)) return ShortTile{label, n, tile};
    }
    return std::nullopt;
}

}  // namespace gen::kit
