#include "pages/linematch/register.h"

namespace linematch {

void registerBehaviours() {
}

}  // namespace linematch
