#pragma once
namespace rt {
// For a program that runs all day: large blocks (sounds, images) come from and go back to the
// system at once, so that the memory a program holds follows what it uses now, not what it once
// used. Call once, at start.
void keepMemoryFlat();
}  // namespace rt
