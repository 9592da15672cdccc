/*
 * Adds the drag page behaviours to the global registry, each under a string name with a factory
 * that builds a new page object per call. The string is the key, so it stays the same when a class
 * is renamed.
 */
#include <memory>

#include "pages/tools/drag/card_page.h"
#include "pages/tools/drag/count_page.h"
#include "pages/tools/drag/pick_pages.h"
#include "pages/tools/drag/slot_page.h"
#include "pages/tools/register.h"

namespace tools {

void registerDragBehaviours() {
    auto& r = rt::BehaviourRegistry::global();
    r.add("CardJudgePage", [] { return std::make_unique<drag::CardJudgePage>(); });
    r.add("DropSortPage", [] { return std::make_unique<drag::DropSortPage>(); });
    r.add("DropFillPage", [] { return std::make_unique<drag::DropFillPage>(); });
    r.add("CountDragPage", [] { return std::make_unique<drag::CountDragPage>(); });
    r.add("DropSlotPage", [] { return std::make_unique<drag::DropSlotPage>(); });
}

}  // namespace tools
