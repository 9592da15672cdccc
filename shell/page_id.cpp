/*
 * Splits a content path into lesson number and page name, and sorts page names into kinds. The two
 * steps are separate: "menu/lession16/caidan" gives lesson 16 and page caidan, for which
 * pageKindOf then has no kind.
 */
#include "shell/page_id.h"

#include <charconv>

namespace shell {

std::optional<PageId> pageIdOf(const std::string& path) {
    const std::string marker = "lession";
    size_t at = path.rfind(marker);
    size_t slash = path.rfind('/');
    if (at == std::string::npos || slash == std::string::npos || slash < at) return std::nullopt;
    const char* first = path.data() + at + marker.size();
    const char* last = path.data() + slash;
    int lesson = 0;
    auto [end, ec] = std::from_chars(first, last, lesson);
    if (ec != std::errc() || end != last || slash + 1 >= path.size()) return std::nullopt;
    return PageId{lesson, path.substr(slash + 1)};
}

std::optional<PageKind> pageKindOf(const std::string& page) {
    if (page == "mofa") return PageKind::Scene;
    if (page == "ketang1") return PageKind::Classroom1;
    if (page == "ketang2") return PageKind::Classroom2;
    if (page == "tiandi1") return PageKind::Exercise1;
    // Needs something after the six letters, so a bare "tiandi" has no kind; "tiandi1" was already
    // taken above.
    if (page.rfind("tiandi", 0) == 0 && page.size() > 6) return PageKind::Exercise;
    if (page == "lian1") return PageKind::Practice;
    return std::nullopt;
}

}  // namespace shell
