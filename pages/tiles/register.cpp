/*
 * Ties two page names to factories in the global behaviour registry; each factory call makes a new
 * page object.
 */
#include "pages/tiles/register.h"

#include <memory>

#include "pages/tiles/sort_count_page.h"
#include "pages/tiles/tile_page.h"
#include "runtime/screen.h"

namespace tiles {

void registerBehaviours() {
    auto& r = rt::BehaviourRegistry::global();
    r.add("TilePage", [] { return std::make_unique<TilePage>(); });
    r.add("SortCountPage", [] { return std::make_unique<SortCountPage>(); });
}

}  // namespace tiles
