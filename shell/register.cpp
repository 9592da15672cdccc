#include "shell/register.h"

namespace shell {

void registerBehaviours() {}

}  // namespace shell
