#include "pages/tiles/register.h"

namespace tiles {

void registerBehaviours() {}

}  // namespace tiles
