#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/LevelSceneMananger.h"

class AT_Issue_PHTMX_HKPB;

// The Hukou waterfall's level manager: the base one, plus the PHTMX giver
// put where its walk left it once that task (slot 1) is finished, so a
// revisit shows it there from the first frame.
class LevelSceneMananger_HKPB : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_HKPB>& f);

    static constexpr int kPhtmxSlot = 1;
    // The size and place the walk brings the giver to.
    static constexpr float kGiverScale = 0.45f;
    static constexpr engine::Vec3 kGiverPlace{-3, 2.3f, 0};

    void InitAllGameData() override;
    void InitAchieveTask();

    engine::Handle<AT_Issue_PHTMX_HKPB> phtmx_comp;
};
