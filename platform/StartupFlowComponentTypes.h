#pragma once

// Makes the start-up's components that run the flow chain (the game root,
// the content check's go-between and the loading scene, which uploads the
// save) known to scene and template files.
void RegisterStartupFlowComponentTypes();
