#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonValue.h"

// "dump pools": the level scene's pools (free and handed-out elements of
// each) and every pooled object that lives in another scene than the active
// one, which a city that left one behind would show in the next.
bool DumpPools(const std::vector<std::string>& args, engine::JsonValue& out);

// "dump audio": the three sources of the sound manager (clip, looping,
// playing, volume) and the volumes it holds, so a script sees what a level
// left sounding or ducked.
bool DumpAudio(const std::vector<std::string>& args, engine::JsonValue& out);
