#pragma once

// The first city's component types, by area; RegisterDHComponentTypes
// registers them all (once).
void RegisterDHGuideComponentTypes();
void RegisterDHGrottoComponentTypes();
void RegisterDHTentsComponentTypes();
void RegisterDHSmallComponentTypes();
void RegisterDHComponentTypes();
