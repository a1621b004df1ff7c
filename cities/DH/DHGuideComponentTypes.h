#pragma once

// The level and task managers, the guide tasks and the first tent.
void RegisterDHGuideComponentTypes();
