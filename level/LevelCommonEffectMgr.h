#pragma once

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/MonoSingleton.h"
#include "level/HandBookTC_Level.h"

// The level's shared pop-ups, each made on first use. So far only the
// handbook, which is placed by the scene; the others come with level play.
class LevelCommonEffectMgr : public MonoSingleton<LevelCommonEffectMgr> {
public:
    HandBookTC_Level* GetHandBookTC_LevelTC() { return handBookTC_Level_Service.Get(); }

    engine::Handle<engine::Node> handBookTC_Level_Obj;
    engine::Handle<HandBookTC_Level> handBookTC_Level_Service;
};
