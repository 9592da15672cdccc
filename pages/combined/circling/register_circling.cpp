/*
 * Registers the circling page and the crayon's look; the crayon's key is the symbol constant its
 * class also uses in traces.
 */
#include <memory>

#include "pages/combined/circling/circling_page.h"
#include "pages/combined/circling/crayon_look.h"
#include "pages/combined/register.h"

namespace combined {

void registerCirclingBehaviours() {
    auto& r = rt::BehaviourRegistry::global();
    r.add("CirclingPage", [] { return std::make_unique<CirclingPage>(); });
    r.add(CrayonLook::symbol, [] { return std::make_unique<CrayonLook>(); });
}

}  // namespace combined
