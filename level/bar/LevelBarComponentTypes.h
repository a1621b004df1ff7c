#pragma once

// Makes the collection bar's and the hidden items' components known to scene
// and template files.
void RegisterLevelBarComponentTypes();
