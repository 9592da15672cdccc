/*
 * Forwards to the shell and tile registration functions on the first call only.
 */
#include "app/behaviours.h"

#include "pages/tiles/register.h"
#include "shell/register.h"

namespace app {

void registerAllBehaviours() {
    static bool done = false;
    if (done) return;
    done = true;
    shell::registerBehaviours();
    tiles::registerBehaviours();
}

}  // namespace app
