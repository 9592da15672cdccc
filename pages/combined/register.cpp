#include "pages/combined/register.h"

namespace combined {

void registerBehaviours() {
    registerGridBehaviours();
    registerMarksBehaviours();
}

}  // namespace combined
