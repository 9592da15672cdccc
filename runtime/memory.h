#pragma once
namespace rt {
// For a program that runs all day: large blocks (sounds, images) come from and go back to the
// system at once, so that the memory a program holds follows what it uses now, not what it once
// used. Call once, at start.
void keepMemoryFlat();

// Gives the pages freed inside the heap back to the system (many small blocks freed together, as
// when a screen and the glyphs it drew go, leave whole free pages between blocks still in use).
// A few milliseconds at most; for moments such as a screen change.
void returnFreedMemory();
}  // namespace rt
