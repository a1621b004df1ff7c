#pragma once

// Registers the level's cards, handbook, hint spotlight and recommend box,
// with the handlers their layouts wire, for scene files.
void RegisterLevelCardComponentTypes();
