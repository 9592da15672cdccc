#pragma once
namespace presentation {
// Registers the behaviours of the presentation pages: one function per group of pages.
void registerBehaviours();
void registerPropsBehaviours();
void registerClassroomBehaviours();
}  // namespace presentation
