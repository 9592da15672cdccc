/*
 * Makes LinePage constructible by name; each factory call returns a new, separate page behaviour.
 */
#include "pages/linematch/register.h"

#include <memory>

#include "pages/linematch/line_page.h"
#include "runtime/screen.h"

namespace linematch {

void registerBehaviours() {
    rt::BehaviourRegistry::global().add("LinePage", [] { return std::make_unique<LinePage>(); });
}

}  // namespace linematch
