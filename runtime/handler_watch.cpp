/*
 * Holds one watch callback for the whole process and passes each announced handler to it; while it
 * is empty, announcements do nothing.
 */
#include "runtime/handler_watch.h"

namespace rt {

namespace {
HandlerWatch& current() {
    static HandlerWatch w;
    return w;
}
}  // namespace

void setHandlerWatch(HandlerWatch w) { current() = std::move(w); }

void watchHandler(const char* kind, bool ownerLoaded) {
    if (current()) current()(kind, ownerLoaded);
}

void watchHandler(const char* kind, const std::weak_ptr<bool>& ownerAlive) {
    if (!current()) return;
    auto a = ownerAlive.lock();
    current()(kind, a && *a);
}

}  // namespace rt
