/*
 * Shows and hides pictures by lists in the table row, with no other state than the button clicked
 * last.
 */
#include "pages/presentation/classroom/show_hide.h"

namespace presentation {

// Hiding comes first, so a name in both lists ends up visible.
void ShowHide::apply(const Visibility& v) {
    for (const auto& name : v.hide) setVisible(name, false);
    for (const auto& name : v.show) setVisible(name, true);
}

void ShowHide::setup() {
    for (const auto& name : f().entryHidden) setVisible(name, false);
    for (int k : f().buttons) wireRow(f().buttonPrefix, k, "aFun", [this](int i) { aFun(i); });
}

void ShowHide::aFun(int k) {
    n = k;
    // buttons and clicks are parallel lists; a button beyond the end of clicks does nothing.
    for (size_t i = 0; i < f().buttons.size() && i < f().clicks.size(); ++i)
        if (f().buttons[i] == k) apply(f().clicks[i]);
}

void ShowHide::restartF() { apply(f().restart); }

}  // namespace presentation
