#pragma once

// Makes the foundation's scene components known to scene and template files.
void RegisterFoundationComponentTypes();
