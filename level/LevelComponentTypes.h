#pragma once

// Makes level play's scene components known to scene and template files.
void RegisterLevelComponentTypes();
