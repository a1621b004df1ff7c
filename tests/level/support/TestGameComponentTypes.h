#pragma once

// Makes the test city's own components (its mini-game panel and the task
// that opens it) known to scene files.
void RegisterTestGameComponentTypes();
