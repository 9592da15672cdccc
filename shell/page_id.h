#pragma once
// Which lesson page a screen is, read from its content path ("menu/lession16/tiandi1": lesson 16,
// page tiandi1), and the page kind its movie name stands for. Every page family finds its table
// row this way.
#include <optional>
#include <string>

#include "shell/page_frame.h"

namespace shell {

struct PageId {
    int lesson = 0;
    std::string page;
};
// nullopt when the path names no lesson page.
std::optional<PageId> pageIdOf(const std::string& contentPath);
// The page kind of a lesson page by its movie name: mofa, ketang1, ketang2, tiandi1, tiandi2..,
// lian1; nullopt for any other name.
std::optional<PageKind> pageKindOf(const std::string& page);

}  // namespace shell
