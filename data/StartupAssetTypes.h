#pragma once

// Reads the content keys "LocalLizationData" and "DataConfig" into the
// game's data assets, on the running engine's content system. Safe to call
// more than once.
void RegisterStartupAssetTypes();
