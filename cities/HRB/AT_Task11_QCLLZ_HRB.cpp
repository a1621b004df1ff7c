/*
 * Grows a flower stage by stage and carries the stage between visits in the level's stored number.
 * OnCreate shows the full bloom; InitTask replaces it with the stored stage and arms the tap;
 * ClickFlower then shows the next stage and stores it. The tap on the last stage brings the bloom
 * and, after a delay, the souvenir, whose own tap stores a separate marker.
 */
#include "cities/HRB/AT_Task11_QCLLZ_HRB.h"

#include <algorithm>

#include "cities/HRB/LevelSceneMananger_HRB.h"
#include "cities/HRB/TaskSteps_HRB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"

void AT_Task11_QCLLZ_HRB::Describe(engine::Fields<AT_Task11_QCLLZ_HRB>& f) {
    f.Base<AT_TaskBase>();
    f.Field("huaState", &AT_Task11_QCLLZ_HRB::huaState);
    f.Field("element", &AT_Task11_QCLLZ_HRB::element);
}

using engine::Log;

void AT_Task11_QCLLZ_HRB::OnCreate() {
    AT_TaskBase::OnCreate();
    // Hides all five objects first, so that only the bloom shows, whatever state the scene was
    // saved in.
    for (int i = 0; i <= kBloom; ++i) hrbsteps::SetShown(huaState, i, false);
    hrbsteps::SetShown(huaState, kBloom, true);
    if (AT_CollectElement* souvenir = finishElement.Get())
        if (::ElementContent* content = souvenir->ElementContent())
            content->AddL_ClickAction(engine::Action::Bind(this, &AT_Task11_QCLLZ_HRB::GetQXLLZ));
}

void AT_Task11_QCLLZ_HRB::InitTask() {
    AT_TaskBase::InitTask();
    control = dynamic_cast<LevelSceneMananger_HRB*>(LevelSceneMananger::Instance());
    if (!control) Log::Error("AT_Task11_QCLLZ_HRB: 关卡管理不是LevelSceneMananger_HRB");
    hrbsteps::SetShown(huaState, kBloom, false);
    LevelSceneMananger_HRB* level = control.Get();
    // Keeps the value a valid stage index: a stored 7 would give 3, a stored -1 gives 0, and so
    // does a missing level.
    dataInt = std::clamp(level ? level->GetData() : 0, 0, kLastStage);
    hrbsteps::SetShown(huaState, dataInt, true);
    if (::ElementContent* e = element.Get())
        e->SetL_ClickAction(engine::Action::Bind(this, &AT_Task11_QCLLZ_HRB::ClickFlower));
    else
        Log::Error("AT_Task11_QCLLZ_HRB: 没有设置花的点击区");
}

void AT_Task11_QCLLZ_HRB::ClickFlower() {
    ::ElementContent* e = element.Get();
    // Once a visit: the tap element goes with the tap.
    if (!e || !e->GetNode()->ActiveSelf() || dataInt < 0 || dataInt > kLastStage) return;
    e->GetNode()->SetActive(false);
    hrbsteps::SetShown(huaState, dataInt, false);
    if (dataInt >= kLastStage) {
        // From stage 3 this shows object 4, the bloom. Storing 0 sends the flower back to its
        // first stage if the player leaves without tapping the souvenir.
        hrbsteps::SetShown(huaState, ++dataInt, true);
        Store(0);
        engine::Tween t = PXUtils::TimeTween(
            kSouvenirDelay, {},
            engine::Guard(this, [this] { hrbsteps::ShowSouvenir(this, "AT_Task11_QCLLZ_HRB"); }));
        t.SetTarget(this);
        return;
    }
    // At stage 1, object 1 was hidden above, object 2 is shown here and 2 is stored for the next
    // visit.
    hrbsteps::SetShown(huaState, ++dataInt, true);
    Store(dataInt);
}

void AT_Task11_QCLLZ_HRB::GetQXLLZ() {
    dataInt = LevelSceneMananger_HRB::kSouvenirTapped;
    Store(dataInt);
}

void AT_Task11_QCLLZ_HRB::Store(int clickCount) {
    LevelSceneMananger_HRB* level = control.Get();
    // control is filled only by InitTask, while the souvenir's tap is bound in OnCreate, so the
    // level is looked up again when the handle is empty.
    if (!level) level = dynamic_cast<LevelSceneMananger_HRB*>(LevelSceneMananger::Instance());
    if (level)
        level->SetData(clickCount);
    else
        Log::Error("AT_Task11_QCLLZ_HRB: 没有哈尔滨关卡管理，无法保存");
}

QV_COMPONENT(AT_Task11_QCLLZ_HRB);
