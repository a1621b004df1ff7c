#pragma once

// Registers the pools, pooled elements and animation players of the
// foundation for scene files.
void RegisterPoolComponentTypes();
