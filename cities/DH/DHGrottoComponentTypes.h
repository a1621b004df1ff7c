#pragma once

// The grotto's and the pagoda's component types, for scene files.
void RegisterDHGrottoComponentTypes();
