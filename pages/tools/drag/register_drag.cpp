#include "pages/tools/register.h"

namespace tools {

void registerDragBehaviours() {}

}  // namespace tools
