#include "pages/combined/register.h"

namespace combined {

void registerBehaviours() {
    registerGridBehaviours();
    registerMarksBehaviours();
    registerCirclingBehaviours();
}

}  // namespace combined
