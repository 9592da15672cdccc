#pragma once
// Helpers for the tile page tests: open a page through the shell, reach its behaviour, and work
// its tiles the way a child does.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "pages/tiles/sort_count_page.h"
#include "pages/tiles/tile_page.h"
#include "tests/pages/page_support.h"

namespace tile_tests {

using namespace page_tests;

inline const std::string fixtureRoot = std::string(FIXTURES_DIR) + "/tiles";

}  // namespace tile_tests
