#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonValue.h"

// "dump level": the running level's state as a player sees it, for scripted
// runs: the bar's slots (what each holds, its count text, its clock), the
// hidden items on show, and the tasks.
bool DumpLevel(const std::vector<std::string>& args, engine::JsonValue& out);
