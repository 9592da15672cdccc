#include "pages/combined/register.h"

namespace combined {

void registerBehaviours() {
    registerGridBehaviours();
}

}  // namespace combined
