/*
 * Runs the drag, pens and taps registrations, in that order.
 */
#include "pages/tools/register.h"

namespace tools {

void registerBehaviours() {
    registerDragBehaviours();
    registerPensBehaviours();
    registerTapsBehaviours();
}

}  // namespace tools
