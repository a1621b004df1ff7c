#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

class LevelSceneMananger_HRB;

// The growing flower (slot 11, no giver): one tap a visit grows it one stage;
// the tap on the fourth visit brings the bloom and the souvenir. The stage
// lives in the level record, which every visit's start consumes, so a visit
// without a tap loses the growth.
//
// Layout: huaState [0]-[3] the stages, [4] the full bloom; element the
// flower's tap element.
class AT_Task11_QCLLZ_HRB : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_Task11_QCLLZ_HRB>& f);

    static constexpr int kSlot = 11;
    static constexpr int kBloom = 4;
    static constexpr int kLastStage = 3;
    static constexpr float kSouvenirDelay = 0.5f;

    AT_Task11_QCLLZ_HRB() { isShowFinishCount = true; }

    // Only the bloom shows: a taken souvenir never starts the task again.
    void OnCreate() override;
    void InitTask() override;

    void ClickFlower();
    // The souvenir's tap, after the base taking.
    void GetQXLLZ();

    std::vector<engine::Handle<engine::Node>> huaState;
    engine::Handle<::ElementContent> element;

    engine::Handle<LevelSceneMananger_HRB> control;
    int dataInt = -1;  // the object of huaState shown; 10 once the souvenir was tapped

private:
    void Store(int clickCount);
};
