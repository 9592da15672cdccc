#pragma once
// A page's row in a table of rows that each name their lesson and page; nullptr when none does.
#include <string>
#include <vector>

namespace tools {

template <class Row>
const Row* findRow(const std::vector<Row>& rows, int lesson, const std::string& page) {
    for (const Row& r : rows)
        if (r.lesson == lesson && r.page == page) return &r;
    return nullptr;
}

}  // namespace tools
