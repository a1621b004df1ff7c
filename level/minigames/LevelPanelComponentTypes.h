#pragma once

// Makes the mini-game panel framework's scene components, and the handlers
// the level pop-ups' buttons are wired to, known to scene and template files.
void RegisterLevelPanelComponentTypes();
