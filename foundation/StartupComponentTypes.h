#pragma once

// Makes the start-up's scene components (game root, content check, loading
// scene, toasts, the stand-in hall) known to scene and template files.
void RegisterStartupComponentTypes();

// Reads the content keys "LocalLizationData" and "DataConfig" into the
// game's data assets, on the running engine's content system. Safe to call
// more than once.
void RegisterStartupAssetTypes();
