#pragma once

// Makes the touch input, scene camera and input-lock components known to
// scene and template files.
void RegisterTouchComponentTypes();
