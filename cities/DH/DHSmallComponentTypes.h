#pragma once

// The first city's sachet, gecko and bird tasks, their souvenir elements and
// the place's decoration effects, known to scene files by class name.
void RegisterDHSmallComponentTypes();
