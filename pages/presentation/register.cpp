/*
 * Registers both groups of presentation behaviours, props first, in one call.
 */
#include "pages/presentation/register.h"

namespace presentation {

void registerBehaviours() {
    registerPropsBehaviours();
    registerClassroomBehaviours();
}

}  // namespace presentation
