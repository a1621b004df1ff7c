#pragma once

// Makes the data managers known to scene and template files.
void RegisterDataComponentTypes();
