#include "pages/presentation/register.h"

namespace presentation {

void registerClassroomBehaviours() {}

}  // namespace presentation
