#pragma once
namespace tools {
// Registers the behaviours of the tools pages: one function per group of pages.
void registerBehaviours();
void registerDragBehaviours();
void registerPensBehaviours();
void registerTapsBehaviours();
}  // namespace tools
