#include "pages/combined/register.h"

namespace combined {

void registerGridBehaviours() {}

}  // namespace combined
