#pragma once

namespace engine {

// Registers every component type of the engine with the scene file reader
// under its class name ("Image", "BoxCollider2D", ...), the rect transform
// as one per node. Safe to call more than once.
void RegisterEngineComponents();

}  // namespace engine
