#pragma once

// Makes every scene component of the game known to scene and template files
// (and the methods scenes may wire). Runs once per process; later calls do
// nothing. The game and the editor tools share it, so both build a scene the
// same way.
void RegisterGameComponentTypes();
