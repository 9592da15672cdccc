// A lesson's menu: four section entries and the back button, live from the first frame on while
// the content's entry animation plays to its stop frame.
#include "shell/menus.h"
#include "shell/page_frame.h"

namespace shell {

void LessonMenu::setup() {
    for (int k = 1; k <= kSections; ++k)
        wireClickRow(*this, "a" + std::to_string(k), "aFun", [this](const std::string& name) { aFun(name); });
    wireClick(*this, "_back", "backF", [this] { backF(); });
}

void LessonMenu::aFun(const std::string& instanceName) {
    int k = nameIndex(instanceName);
    if (k < 1 || k > kSections) {
        trace(screen().path() + ": section entry " + instanceName + " names no section 1 to 4");
        return;
    }
    neirongIndex = k;
    shellSet(*this, "neirongIndex", k);
    shellCall(*this, "neirongLoader");
}

void LessonMenu::backF() { shellCall(*this, "menuLoader"); }

}  // namespace shell
