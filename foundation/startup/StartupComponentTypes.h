#pragma once

// Makes the start-up's scene components of this floor (content check,
// update view, scene loader, loading bar, toasts) known to scene and
// template files.
void RegisterStartupComponentTypes();
