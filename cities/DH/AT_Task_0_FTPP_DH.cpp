/*
 * Chooses what a giver says when its task cannot be taken yet. LimitTriggerShowStr uses the
 * ordinary refusal once isEnterDHThird is saved, and before that a guide line in a pooled chat
 * bubble. normalChatModel marks a bubble that still has to go back to the pool: the chat callback
 * and HideChat can both return it, and the one that comes second finds the handle cleared.
 */
#include "cities/DH/AT_Task_0_FTPP_DH.h"

#include "cities/DH/LevelSceneMananger_DH.h"
#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/pools/PoolCaCheObj.h"
#include "foundation/pools/PoolManager.h"
#include "level/chat/NormalChatModel.h"

void AT_Task_0_FTPP_DH::Describe(engine::Fields<AT_Task_0_FTPP_DH>& f) {
    f.Base<AT_IssueTask>();
}

void AT_Task_0_FTPP_DH::LimitTriggerShowStr() {
    DataManager* data = DataManager::Instance();
    // Without a DataManager the guide counts as not over, so the guide's line is tried.
    if (data && data->localSaveStruct.NewGuideDataAsset.isEnterDHThird) {
        AT_IssueTask::LimitTriggerShowStr();
        return;
    }
    auto* dh = dynamic_cast<LevelSceneMananger_DH*>(LevelSceneMananger::Instance());
    if (!dh || dh->isClickFTPP) return;  // once per scene
    // Set before the bubble is fetched, so a show that fails uses up the scene's one try as well.
    dh->isClickFTPP = true;
    ShowGuideLine();
}

void AT_Task_0_FTPP_DH::ShowGuideLine() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    AT_TriggerElement* giver = triggerEle.Get();
    PoolManager* pools = PoolManager::Instance();
    PoolCaCheObj* pool = pools ? pools->chatModel.Get() : nullptr;
    NormalChatModel* bubble =
        pool && level ? pool->Get<NormalChatModel>(level->ChatModelMidTran()) : nullptr;
    if (!bubble || !giver) {
        engine::Log::Error("AT_Task_0_FTPP_DH: 无法显示引导对话");
        return;
    }
    normalChatModel = bubble;
    bubble->chatStrDuringTime = kGuideLineHold;
    CFGMananger* cfg = CFGMananger::Instance();
    const std::string line = cfg ? cfg->GetDynamicText(kGuideLineText).text : std::string();
    engine::Node* anchor = giver->ChatPos();
    const engine::Vec3 pos = anchor ? anchor->Position() : giver->GetNode()->Position();
    engine::Handle<AT_Task_0_FTPP_DH> self(this);
    bubble->ShowChat(
        pos, line,
        [self](NormalChatModel* m) {
            if (!m) return;
            // Pooled bubbles are reused, so the 10 s hold is put back to 3 s before the ownership
            // test, which may return early.
            m->chatStrDuringTime = kBubbleHold;
            AT_Task_0_FTPP_DH* task = self.Get();
            // Returned by HideChat already: it is not returned twice.
            if (task && task->normalChatModel.Get() != m) return;
            // If the task is gone, HideChat can no longer return the bubble, so the callback does
            // it.
            m->InPool(0);
            if (task) task->normalChatModel.Reset();
        },
        nullptr, kGuideLineColor, giver->chatOffset, true);
}

void AT_Task_0_FTPP_DH::HideChat() {
    NormalChatModel* bubble = normalChatModel.Get();
    if (!bubble) return;
    // Cleared first, so that a callback arriving after this finds no match and leaves the bubble
    // alone.
    normalChatModel.Reset();
    bubble->InPool(0);
}

QV_COMPONENT(AT_Task_0_FTPP_DH);
