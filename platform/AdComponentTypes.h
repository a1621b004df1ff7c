#pragma once

// Makes the ad and analytics managers known to scene and template files.
void RegisterAdComponentTypes();
