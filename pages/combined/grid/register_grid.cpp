/*
 * Registers a factory under the name GridPage, which builds a fresh page object at each call.
 */
#include <memory>

#include "pages/combined/grid/grid_page.h"
#include "pages/combined/register.h"
#include "runtime/screen.h"

namespace combined {

void registerGridBehaviours() {
    rt::BehaviourRegistry::global().add("GridPage", [] { return std::make_unique<GridPage>(); });
}

}  // namespace combined
