#pragma once

// The second tent, the chest lock and the quiz of the first city.
void RegisterDHTentsComponentTypes();
