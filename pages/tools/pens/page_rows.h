#pragma once
// How a pen page finds its table row and its page kind from its own content path, and what its
// row wires in its frame (wiringOf).
#include <optional>
#include <string>

#include "pages/tools/tables/tool_frames.h"
#include "shell/page_frame.h"
#include "shell/page_id.h"

namespace tools {

struct PageWhere {
    int lesson = 0;
    std::string page;
    shell::PageKind kind = shell::PageKind::Exercise;
};

// The lesson and page of the behaviour's screen; nullopt (and a trace naming `what`) when the
// screen is no lesson page or `found` says its table has no row for it.
template <class Find>
std::optional<PageWhere> pageWhere(rt::Behaviour& page, const char* what, Find found) {
    const std::string& path = page.screen().path();
    auto id = shell::pageIdOf(path);
    auto kind = id ? shell::pageKindOf(id->page) : std::nullopt;
    if (!id || !kind || !found(id->lesson, id->page)) {
        page.trace(path + ": no " + what + " row for this screen; the page stays inert");
        return std::nullopt;
    }
    return PageWhere{id->lesson, id->page, *kind};
}

}  // namespace tools
