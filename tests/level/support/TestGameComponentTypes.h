#pragma once

// Makes the test city's own components (its mini-game panel, the task that
// opens it, and the stand-in delegation desk) known to scene files.
void RegisterTestGameComponentTypes();
