// The lesson list: one button per lesson (a1 to a24) and the exit button.
#include "shell/menus.h"
#include "runtime/stage.h"
#include "shell/page_frame.h"

namespace shell {

void LessonList::setup() {
    for (int n = 1; n <= kLessons; ++n)
        wireClickRow(*this, "a" + std::to_string(n), "aFun", [this](const std::string& name) { aFun(name); });
    wireClick(*this, "_exit", "exitF", [this] { exitF(); });
}

void LessonList::aFun(const std::string& instanceName) {
    int n = nameIndex(instanceName);
    if (n < 1) {
        trace("menu: lesson button " + instanceName + " names no lesson number");
        return;
    }
    lessionNum = instanceName.substr(1);
    shellSet(*this, "lessionNum", n);
    shellCall(*this, "caidanLoader");
}

void LessonList::exitF() { stage().window().quit(); }

}  // namespace shell
