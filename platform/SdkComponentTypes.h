#pragma once

// Makes the SDK bridge's scene components known to scene and template files.
void RegisterSdkComponentTypes();
