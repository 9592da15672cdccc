/*
 * Adds the two behaviours to the global registry by name, each with a factory that makes a new
 * instance per call.
 */
#include <memory>

#include "pages/presentation/props/props_page.h"
#include "pages/presentation/props/teaching_clock.h"
#include "pages/presentation/register.h"

namespace presentation {

void registerPropsBehaviours() {
    auto& r = rt::BehaviourRegistry::global();
    r.add("PropsPage", [] { return std::make_unique<PropsPage>(); });
    r.add("TeachingClock", [] { return std::make_unique<TeachingClock>(); });
}

}  // namespace presentation
