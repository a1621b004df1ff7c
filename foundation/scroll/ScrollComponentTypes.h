#pragma once

// Makes the recycling list's components known to scene and template files.
void RegisterScrollComponentTypes();
