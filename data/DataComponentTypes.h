#pragma once

// Makes the data managers known to scene and template files.
void RegisterDataComponentTypes();

// Reads the content keys "LocalLizationData" and "DataConfig" into the
// game's data assets, on the running engine's content system. Safe to call
// more than once.
void RegisterStartupAssetTypes();
