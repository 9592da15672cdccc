#include <memory>

#include "pages/tools/pens/pen_page.h"
#include "pages/tools/register.h"
#include "runtime/screen.h"

namespace tools {

void registerPensBehaviours() {
    auto& r = rt::BehaviourRegistry::global();
    r.add("PenPage", [] { return std::make_unique<PenPage>(); });
}

}  // namespace tools
