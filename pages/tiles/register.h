#pragma once
namespace tiles {
// Registers the behaviours of the number-tile pages.
void registerBehaviours();
}
