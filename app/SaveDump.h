#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonValue.h"

// "dump save [PATH]": the save model in memory as the server would receive
// it, or the one member at PATH (names and list indices split by "/", e.g.
// "PlayerDataAsset/goldCount"), so a script checks what it changed.
bool DumpSave(const std::vector<std::string>& args, engine::JsonValue& out);

// "dump file-save [PATH]": the same from the save file as it stands on disk
// (read afresh, never through the run's store), so a script checks what a
// quit or pause wrote, or what the next start will read.
bool DumpFileSave(const std::vector<std::string>& args, engine::JsonValue& out);
