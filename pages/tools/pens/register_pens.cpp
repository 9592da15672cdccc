/*
 * Adds six page behaviours to the global registry, each as a name paired with a factory that makes
 * a new object per call. The names are plain strings, so renaming a class does not change the key
 * it is registered under.
 */
#include <memory>

#include "pages/tools/pens/canvas_page.h"
#include "pages/tools/pens/colour_page.h"
#include "pages/tools/pens/crayon_page.h"
#include "pages/tools/pens/mark_page.h"
#include "pages/tools/pens/pen_page.h"
#include "pages/tools/register.h"
#include "runtime/screen.h"

namespace tools {

void registerPensBehaviours() {
    auto& r = rt::BehaviourRegistry::global();
    r.add("PenPage", [] { return std::make_unique<PenPage>(); });
    r.add("CanvasPenPage", [] { return std::make_unique<CanvasPenPage>(); });
    r.add("MarkPage", [] { return std::make_unique<MarkPage>(); });
    r.add("ColourPenPage", [] { return std::make_unique<ColourPenPage>(); });
    r.add("CrayonPage", [] { return std::make_unique<CrayonPage>(); });
    r.add("StampPage", [] { return std::make_unique<StampPage>(); });
}

}  // namespace tools
