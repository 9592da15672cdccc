/*
 * Registers a factory under the name BeadsPage, which builds a fresh page object at each call.
 */
#include <memory>

#include "pages/combined/beads/beads_page.h"
#include "pages/combined/register.h"
#include "runtime/screen.h"

namespace combined {

void registerBeadsBehaviours() {
    rt::BehaviourRegistry::global().add("BeadsPage", [] { return std::make_unique<BeadsPage>(); });
}

}  // namespace combined
