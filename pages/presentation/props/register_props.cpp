#include "pages/presentation/register.h"

namespace presentation {

void registerPropsBehaviours() {}

}  // namespace presentation
