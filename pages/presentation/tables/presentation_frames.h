#pragma once
// What the page frame of each scene page, first classroom page and props board wires, decided from
// the page's row (shell/frame_wiring.h): the page behaviour and the content generator both read it.
#include "pages/presentation/tables/classroom_table.h"
#include "pages/presentation/tables/props_table.h"
#include "shell/frame_wiring.h"

namespace presentation {

shell::FrameWiring wiringOf(const PresentationRow& row);
shell::FrameWiring wiringOf(const BoardRow& row);

}  // namespace presentation
