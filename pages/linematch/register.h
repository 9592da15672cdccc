#pragma once
namespace linematch {
// Registers the behaviours of the linematch pages: one function per group of pages.
void registerBehaviours();
}  // namespace linematch
