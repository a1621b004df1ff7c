#pragma once

// Registers the task framework's components for scene files: the task
// manager, the two task classes, items, givers and souvenirs.
void RegisterLevelTaskComponentTypes();
