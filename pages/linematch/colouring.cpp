/*
 * Paints objects by moving their clips to the frame of the chosen swatch, then judges those
 * frames. seFun stores the choice in seID and sets isSe, without which wuFun paints nothing;
 * dropChoice ends the choice but leaves painted objects as they are.
 */
#include "pages/linematch/colouring.h"

#include "pages/linematch/line_engine.h"
#include "shell/page_frame.h"

namespace linematch {

void Colouring::setup() {
    seID = 0;
    wuID = 0;
    // Names count from 1, so this is one past the last: a key of three entries gives 4 and loops
    // over 1 to 3.
    seNum = wuNum = int(key_.size()) + 1;
    seBox = key_;
    for (int k = 1; k < seNum; ++k)
        shell::wireClickRow(page_, "se" + std::to_string(k), "seFun", [this](const std::string& n) { seFun(n); });
    for (int k = 1; k < wuNum; ++k)
        shell::wireClickRow(page_, "wu" + std::to_string(k), "wuFun", [this](const std::string& n) { wuFun(n); });
}

void Colouring::swatchesOff() {
    for (int k = 1; k < seNum; ++k)
        if (auto s = page_.childAs<rt::Clip>("se" + std::to_string(k))) s->stopAt(1);
}

void Colouring::seFun(const std::string& swatch) {
    seID = itemNumber(swatch);
    swatchesOff();
    if (auto s = page_.childAs<rt::Clip>(swatch)) s->stopAt(2);
    isSe = true;
}

void Colouring::wuFun(const std::string& object) {
    wuID = itemNumber(object);
    if (!isSe) return;
    if (auto o = page_.childAs<rt::Clip>(object)) o->stopAt(seID + 1);
}

void Colouring::dropChoice() {
    isSe = false;
    swatchesOff();
}

bool Colouring::judge() {
    // Stays false for an empty key; otherwise the first missing or wrongly coloured object ends
    // the check.
    seFlag = false;
    for (int k = 1; k < wuNum; ++k) {
        auto o = page_.childAs<rt::Clip>("wu" + std::to_string(k));
        seFlag = o && size_t(k - 1) < seBox.size() && o->currentFrame() == seBox[size_t(k - 1)];
        if (!seFlag) break;
    }
    return seFlag;
}

}  // namespace linematch
