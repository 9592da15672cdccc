#pragma once
// A watch on every handler the runtime runs: pointer listeners, per-frame and stage listeners,
// timers, sound ends and load completions. The runtime never runs a handler of a screen that has
// been unloaded; the watch is how random play and the tests check that it holds. No watch is set
// in the program.
#include <functional>
#include <memory>

namespace rt {

// `kind`: "pointer", "frame", "stage pointer", "timer", "sound end", "load completion".
// `ownerLoaded`: false when the screen that owns the handler has been unloaded.
using HandlerWatch = std::function<void(const char* kind, bool ownerLoaded)>;
void setHandlerWatch(HandlerWatch w);

// Called by the runtime just before it runs a handler.
void watchHandler(const char* kind, bool ownerLoaded);
// The same for a handler whose owner's liveness is a token (expired or false: unloaded).
void watchHandler(const char* kind, const std::weak_ptr<bool>& ownerAlive);

}  // namespace rt
