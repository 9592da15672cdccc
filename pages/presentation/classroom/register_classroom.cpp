/*
 * Registers the page behaviour and the mc_13 clip behaviour by name, each with a factory that
 * makes a new object per call.
 */
#include <memory>

#include "pages/presentation/classroom/presentation_page.h"
#include "pages/presentation/classroom/scene_controls.h"
#include "pages/presentation/register.h"

namespace presentation {

void registerClassroomBehaviours() {
    auto& r = rt::BehaviourRegistry::global();
    r.add("PresentationPage", [] { return std::make_unique<PresentationPage>(); });
    r.add("mc_13", [] { return std::make_unique<StepClip>(); });
}

}  // namespace presentation
