/*
 * Extends the base level's data setup with one step that places a giver according to its task's
 * saved completion.
 */
#include "cities/HKPB/LevelSceneMananger_HKPB.h"

#include "cities/HKPB/AT_Issue_PHTMX_HKPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void LevelSceneMananger_HKPB::Describe(engine::Fields<LevelSceneMananger_HKPB>& f) {
    f.Base<LevelSceneMananger>();
    f.Field("phtmx_comp", &LevelSceneMananger_HKPB::phtmx_comp);
}

void LevelSceneMananger_HKPB::InitAllGameData() {
    LevelSceneMananger::InitAllGameData();
    InitAchieveTask();
}

void LevelSceneMananger_HKPB::InitAchieveTask() {
    // While the slot is unfinished the giver keeps its scene placement.
    if (!BaseIDGetAchieveIsComplete(kPhtmxSlot)) return;
    AT_Issue_PHTMX_HKPB* task = phtmx_comp.Get();
    AT_TriggerElement* giver = task ? task->triggerEle.Get() : nullptr;
    // An unset task and a task without a giver end the same way: one logged error and nothing
    // moved.
    if (!giver) {
        engine::Log::Error("壶口瀑布: 没有设置PHTMX任务的发布人");
        return;
    }
    engine::Node* n = giver->GetNode();
    n->SetLocalScale({kGiverScale, kGiverScale, kGiverScale});
    n->SetLocalPosition(kGiverPlace);
}

QV_COMPONENT(LevelSceneMananger_HKPB);
