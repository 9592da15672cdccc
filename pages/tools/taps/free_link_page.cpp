/*
 * Taps alternate between opening a line and closing it, with isActive telling which comes next.
 * Each tap first clears the glows and then lights its own item.
 */
#include "pages/tools/taps/free_link_page.h"

#include "pages/linematch/glow.h"
#include "pages/tools/taps/path_layer.h"
#include "runtime/stage.h"

namespace tools::taps {

rt::NodePtr FreeLinkPage::item(int k) const { return child("a" + std::to_string(k)); }

void FreeLinkPage::setup() {
    auto w = where();
    const FreeLinkRow& row = freeLinkPage();
    if (!w || w->lesson != row.lesson || w->page != row.page) return inert("free linking");
    makeFrame(frameFor(*w, wiringOf(row)));
    frame_->setup();
    aNum = row.aNum;
    sp = addPathLayer(*this);
    for (int k = 0; k < aNum; ++k)
        if (!shell::wireClick(*this, "a" + std::to_string(k), "aFun", [this, k] { aFun(k); }))
            trace(screen().path() + ": item a" + std::to_string(k) + " takes part in no line");
}

void FreeLinkPage::aFun(int k) {
    remove();
    aID = k;
    linematch::creatFilter(item(k));
    if (!isActive) {
        beginAt(*sp, item(k), 3, 0xFF0000);
        isActive = true;
        return;
    }
    lineToItem(*sp, item(k));
    // The next tap starts afresh instead of continuing from this item: a0, a6, a1, a8 gives two
    // separate lines, not a chain.
    isActive = false;
    stage().setTimeout(&screen(), kGlowMs, [this] { remove(); });
}

void FreeLinkPage::remove() {
    for (int k = 0; k < aNum; ++k) linematch::removFilter(item(k));
}

void FreeLinkPage::restartF() {
    // An inert page has no surface to clear.
    if (!sp) return;
    sp->clear();
    isActive = false;
}

}  // namespace tools::taps
