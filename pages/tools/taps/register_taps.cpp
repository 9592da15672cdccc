#include "pages/tools/register.h"

namespace tools {

void registerTapsBehaviours() {}

}  // namespace tools
