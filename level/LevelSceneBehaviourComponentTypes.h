#pragma once

// Makes the scene behaviours that act on level elements known to scene
// files (clicks that move, open, animate or hand out chats, and the router
// that hands each tap to the element under the finger), with the operations
// scenes wire to element clicks.
void RegisterLevelSceneBehaviourComponentTypes();
