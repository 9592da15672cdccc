#include "pages/tools/register.h"

namespace tools {

void registerPensBehaviours() {}

}  // namespace tools
