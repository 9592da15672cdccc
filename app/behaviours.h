#pragma once
namespace app {
// Registers every screen and symbol behaviour of the courseware with the runtime.
void registerAllBehaviours();
}
