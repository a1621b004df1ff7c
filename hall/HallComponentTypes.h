#pragma once

// Registers the hall's component types, with the handlers their layouts
// wire, for scene files.
void RegisterHallComponentTypes();
