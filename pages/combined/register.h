#pragma once
namespace combined {
// Registers the behaviours of the combined pages: one function per group of pages.
void registerBehaviours();
void registerGridBehaviours();
void registerMarksBehaviours();
void registerCirclingBehaviours();
void registerBeadsBehaviours();
}  // namespace combined
