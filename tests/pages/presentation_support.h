#pragma once
// Helpers for the scene and classroom page tests: open a lesson's page through the shell, reach its
// form, and read the clips, the visibility and the channels a teacher sees and hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/presentation/classroom/presentation_page.h"
#include "tests/pages/page_support.h"

namespace presentation_tests {

using namespace page_tests;

const std::string contentRoot = CONTENT_DIR;

inline presentation::PresentationPage* presentationOf(driver::Driver& d) {
    return pageOf<presentation::PresentationPage>(d);
}

template <class F>
F* formOf(driver::Driver& d) {
    auto* p = presentationOf(d);
    return p ? p->form<F>() : nullptr;
}

inline rt::ClipPtr clipOf(driver::Driver& d, const std::string& name) {
    return std::dynamic_pointer_cast<rt::Clip>(d.node(name));
}
inline int frameOf(driver::Driver& d, const std::string& name) {
    auto c = clipOf(d, name);
    return c ? c->currentFrame() : -1;
}
inline bool playingClip(driver::Driver& d, const std::string& name) {
    auto c = clipOf(d, name);
    return c && c->playing();
}
inline bool shown(driver::Driver& d, const std::string& name) {
    auto n = d.node(name);
    return n && n->visible();
}
// The channels that play a sound of this symbol now.
inline int channelsPlaying(driver::Driver& d, const std::string& symbol) {
    int n = 0;
    for (auto& c : d.stage().audio().playing())
        if (c->symbol() == symbol && c->playing()) ++n;
    return n;
}
// What the page channel plays now ("" when silent).
inline std::string pageChannel(driver::Driver& d) {
    auto* p = presentationOf(d);
    if (!p || !p->frame() || !p->frame()->channel() || !p->frame()->channel()->playing()) return "";
    return p->frame()->channel()->symbol();
}

inline void ticks(driver::Driver& d, int n) {
    for (int i = 0; i < n; ++i) d.tickOnce();
}

// Trace lines that say the page misses a control, a sound or its row.
inline std::vector<std::string> faults(driver::Driver& d) {
    std::vector<std::string> out;
    for (const auto& t : d.traces())
        if (t.find("no control") != std::string::npos || t.find("no button sound") != std::string::npos ||
            t.find("no sound") != std::string::npos || t.find("stays inert") != std::string::npos ||
            t.find("is not a clip") != std::string::npos || t.find("no narration") != std::string::npos ||
            t.find("mc_13") != std::string::npos || t.find("should rest") != std::string::npos)
            out.push_back(t);
    return out;
}

}  // namespace presentation_tests
