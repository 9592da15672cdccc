/*
 * Ties behaviour names to factories in the global registry. Each factory call makes a new object,
 * so no state is shared between two instances of a behaviour.
 */
#include "shell/register.h"

#include <memory>

#include "shell/menus.h"
#include "shell/shell.h"

namespace shell {

void registerBehaviours() {
    auto& r = rt::BehaviourRegistry::global();
    r.add("Shell", [] { return std::make_unique<Shell>(); });
    r.add("Face", [] { return std::make_unique<Face>(); });
    r.add("LessonList", [] { return std::make_unique<LessonList>(); });
    r.add("LessonMenu", [] { return std::make_unique<LessonMenu>(); });
    r.add("wrong", [] { return std::make_unique<Wrong>(); });
}

}  // namespace shell
