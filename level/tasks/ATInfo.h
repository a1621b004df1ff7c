#pragma once

// The two records a task is filled from. Both belong to the data layer and
// are shared with the configuration and language assets: tasks read them
// through const references and copy only the values they keep.
//   ATInfo     - a slot's localized texts (name, request, thank-you, failure)
//   ATConfigs  - a slot's row of the level configuration (its switches)
#include "data/LevelInfoCFG.h"
#include "data/WLocalLizationAsset.h"
