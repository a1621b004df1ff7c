#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonValue.h"

// "dump guide": the new-player guide as a script checks it: whether a guide
// runs, its nav and step, whether a step is on screen, and the saved flags.
bool DumpGuide(const std::vector<std::string>& args, engine::JsonValue& out);
