#pragma once

// Makes the end of a level known to scene and template files: the settlement,
// the warehouse-overflow window and the delegation find mode's bar, tiles and
// end windows.
void RegisterLevelEndComponentTypes();
