/*
 * Adds a factory to the global registry that makes a new marks page per call.
 */
#include <memory>

#include "pages/combined/marks/marks_page.h"
#include "pages/combined/register.h"
#include "runtime/screen.h"

namespace combined {

void registerMarksBehaviours() {
    rt::BehaviourRegistry::global().add("MarksPage", [] { return std::make_unique<MarksPage>(); });
}

}  // namespace combined
