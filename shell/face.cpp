// The cover: its one button leads to the lesson list.
#include "shell/menus.h"
#include "shell/page_frame.h"

namespace shell {

void Face::setup() { wireClick(*this, "_menu", "aFun", [this] { aFun(); }); }

void Face::aFun() { shellCall(*this, "menuLoader"); }

}  // namespace shell
