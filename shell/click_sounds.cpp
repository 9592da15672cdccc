/*
 * Looks up both sound symbols once at set-up, then plays them through the page frame on request;
 * an empty name means the sound is skipped.
 */
#include "shell/click_sounds.h"

#include "runtime/screen.h"

namespace shell {

namespace {

std::string soundSymbol(rt::Behaviour& page, const char* name) {
    const rt::SymbolDef* s = page.screen().def().symbol(name);
    // A symbol of this name that is not a sound counts as missing.
    if (s && s->kind == rt::SymbolDef::Sound) return name;
    page.trace(page.screen().path() + ": no sound " + name + " in the library; that click stays silent");
    return "";
}

}  // namespace

void ClickSounds::setup() {
    rs = soundSymbol(page_, "Rsond");
    ws = soundSymbol(page_, "Wsond");
}

void ClickSounds::right() {
    if (!rs.empty()) frame_.play(rs);
}

void ClickSounds::wrong() {
    if (!ws.empty()) frame_.play(ws);
}

}  // namespace shell
