/*
 * Runs the four group registrations in turn, so one call covers them.
 */
#include "pages/combined/register.h"

namespace combined {

void registerBehaviours() {
    registerGridBehaviours();
    registerMarksBehaviours();
    registerCirclingBehaviours();
    registerBeadsBehaviours();
}

}  // namespace combined
