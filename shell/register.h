#pragma once
namespace shell {
// Registers the shell's behaviours: start, face, menu, caidan and the feedback movie's `wrong` clip.
void registerBehaviours();
}
