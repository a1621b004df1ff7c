#pragma once

// Makes the localized components known to scene and template files.
void RegisterLocalizationComponentTypes();
