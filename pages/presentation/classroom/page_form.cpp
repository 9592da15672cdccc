/*
 * Gives the page forms their shared way to find controls by name and to wire numbered rows of
 * them. A lookup that fails leaves a trace and a null pointer, so callers test the result and
 * carry on without the control.
 */
#include "pages/presentation/classroom/page_form.h"

#include <charconv>

namespace presentation {

int indexAfter(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    int v = -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, v);
    // Text after the digits, a number too large for int and a negative one are all refused:
    // "btn2a" and "btn-2" both give -1 for the prefix "btn".
    if (ec != std::errc() || end != last || v < 0) return -1;
    return v;
}

rt::NodePtr PageForm::control(const std::string& name) const {
    auto n = page_.child(name);
    if (!n) page_.trace(page_.screen().path() + ": no control " + name + " on this page");
    return n;
}

rt::ClipPtr PageForm::clip(const std::string& name) const {
    auto n = control(name);
    auto c = std::dynamic_pointer_cast<rt::Clip>(n);
    // A missing control was already traced by control(), so this reports just the wrong type.
    if (n && !c) page_.trace(page_.screen().path() + ": " + name + " is not a clip");
    return c;
}

void PageForm::setVisible(const std::string& name, bool visible) const {
    if (auto n = control(name)) n->setVisible(visible);
}

void PageForm::wireRow(const std::string& prefix, int k, const char* handler, std::function<void(int)> fn) {
    shell::wireClickRow(page_, prefix + std::to_string(k), handler, [prefix, fn = std::move(fn)](const std::string& name) {
        int n = indexAfter(name, prefix);
        if (n >= 0) fn(n);
    });
}

}  // namespace presentation
