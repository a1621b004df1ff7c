#pragma once

#include "cities/NX/AT_TwoKindRequest_NX.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

class TC_Game0_ZXSL_NX;

// The gold hoop and the moonlight box: a two-kind request (texts 1622 to
// 1624) for the hoop (item 0, in the scene) and the box (item 1, in panel
// 0, too small to see until the moon is cleared). Finding the hoop lets the
// moon be tapped (tip 1621). From the box's find to the taking of the
// souvenir the panel stays shut, its close button hidden.
class AT_IssueTask_ZXSL_NX : public AT_TwoKindRequest_NX {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZXSL_NX>& f);

    static constexpr int kGameID = 0;
    static constexpr int kHoopTip = 1621;

    AT_IssueTask_ZXSL_NX();

    void OnStart() override;
    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;
    void TaskTimeOut() override;
    // The giver and its mark take no tap (the moon's pop-up is open), or
    // take taps again.
    void CloseTrigger() { SetTriggerBoxes(false); }
    void OpenTrigger() { SetTriggerBoxes(true); }

    engine::Handle<::ElementContent> elementContent;
    engine::Handle<TC_Game0_ZXSL_NX> tC_Game0_ZXSL_NX;
    bool taskFail = false;

private:
    void SetTriggerBoxes(bool on);
    void LockPanel(bool locked);
};
