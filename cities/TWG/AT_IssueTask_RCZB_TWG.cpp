/*
 * Carries one task through three stages, with `count` as the current one. setInfo copies that
 * stage's giver and texts into the base fields, InitATItem arms the stage and tells its room, and
 * CompleteTask either moves `count` on or, at the third stage, hands over to the base to finish.
 * isTrigger records which stage is armed; winning, failing and timing out each clear it.
 */
#include "cities/TWG/AT_IssueTask_RCZB_TWG.h"

#include <algorithm>
#include "cities/TWG/LevelRecord_TWG.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelInfoStore.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/GiverTaskSteps.h"

using engine::Log;

namespace {

constexpr const char* kSuccessLine = "下次再来帮我把！";

// The static string gives the reference something lasting to point to when k lies outside the
// list.
const std::string& Entry(const std::vector<std::string>& lines, int k) {
    static const std::string kEmpty;
    return k >= 0 && k < static_cast<int>(lines.size()) ? lines[k] : kEmpty;
}

}  // namespace

void AT_IssueTask_RCZB_TWG::Describe(engine::Fields<AT_IssueTask_RCZB_TWG>& f) {
    using T = AT_IssueTask_RCZB_TWG;
    f.Base<AT_PanelGameTask>();
    f.Field("triggerEle_TWG", &T::triggerEle_TWG);
    f.Field("tC_Game2_L1_TWG", &T::tC_Game2_L1_TWG);
    f.Field("tC_Game2_L2_TWG", &T::tC_Game2_L2_TWG);
    f.Field("tC_Game2_L3_TWG", &T::tC_Game2_L3_TWG);
    f.Field("lastRoom", &T::gamePanel);
    f.Field("btns", &T::btns);
}

AT_IssueTask_RCZB_TWG::AT_IssueTask_RCZB_TWG() {
    refusedSouvenir = RefusedSouvenir::Holds;
}

int AT_IssueTask_RCZB_TWG::StageGiverIndex() const {
    if (triggerEle_TWG.empty()) return -1;
    // Too few givers means the last one serves again: with two givers and count 2 the result is 1,
    // which setInfo notices because it differs from count.
    return std::min(count, static_cast<int>(triggerEle_TWG.size()) - 1);
}

void AT_IssueTask_RCZB_TWG::setInfo() {
    const int g = StageGiverIndex();
    if (g != count)
        Log::Error("AT_IssueTask_RCZB_TWG: 第" + std::to_string(count) + "关没有发布人");
    if (g >= 0) triggerEle = triggerEle_TWG[g];
    // The texts follow count and not the clamped giver index, so a giver standing in for a later
    // stage still speaks that stage's lines.
    triggerChatStr = Entry(triggerChatStr_TWG, count);
    taskFailChatStr = Entry(taskFailChatStr_TWG, count);
    rewardTankWord = Entry(rewardTankWord_TWG, count);
}

bool AT_IssueTask_RCZB_TWG::IsArmed(int stage) const {
    return stage >= 0 && stage < kStages && isTrigger[stage];
}

void AT_IssueTask_RCZB_TWG::InitTask() {
    // The lists must be loaded before setInfo, which copies the current stage's entries out of
    // them. setInfo in turn must come before the giver is used below, since it sets triggerEle.
    givertask::LoadTexts(triggerChatStr_TWG, 629);
    givertask::LoadTexts(rewardTankWord_TWG, 632);
    givertask::LoadTexts(taskFailChatStr_TWG, 635);
    setInfo();
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->isInit = true;
    ChangeATElementState(true);
    setCount = static_cast<int>(ATelements.size());
    if (AT_TriggerElement* giver = triggerEle.Get()) {
        ::ElementContent* content = giver->ElementContent();
        if (content) content->SetBoxState(true);
        giver->InitTriggerState(finishElement.Get(), this, true);
        if (content)
            content->SetL_ClickAction(engine::Action::Bind(static_cast<AT_IssueTask*>(this),
                                                           &AT_IssueTask::ClickTriggerEle));
    } else {
        Log::Error(std::to_string(achievementID) + "没有发布人！");
    }
    for (const auto& h : btns)
        if (engine::Node* n = h.Get()) n->SetActive(false);
}

// The first call asks the base and keeps the answer in gameTrue. Later calls return that answer
// without asking again, which is how the second and third stages stay on the slot the first one
// took. After a refusal each further call runs FailToCLick.
bool AT_IssueTask_RCZB_TWG::ClaimTriggerSlot() {
    // Asked once a visit; a refusal stands until the next visit.
    if (!isOne) {
        isOne = true;
        gameTrue = AT_IssueTask::ClaimTriggerSlot();
        if (!gameTrue) triggerEle = {};
        return gameTrue;
    }
    if (!gameTrue) FailToCLick();
    return gameTrue;
}

void AT_IssueTask_RCZB_TWG::BeforeTriggerChat(ATTriggerChatModel& /*bubble*/) {
    Log::Info(triggerChatStr + "741");
}

void AT_IssueTask_RCZB_TWG::AfterTriggerChat(ATTriggerChatModel* /*bubble*/) {
    Log::Info(triggerChatStr + "147");
}

void AT_IssueTask_RCZB_TWG::InitATItem() {
    const engine::Handle<BaseGamePanel>* rooms[kStages] = {&tC_Game2_L1_TWG, &tC_Game2_L2_TWG,
                                                           &tC_Game2_L3_TWG};
    if (count < 0 || count >= kStages) return;
    // Set before the room is told, so a room that asks IsArmed from OnTaskArmed already gets true.
    isTrigger[count] = true;
    if (BaseGamePanel* room = rooms[count]->Get()) room->OnTaskArmed(*this);
}

void AT_IssueTask_RCZB_TWG::ClickAchieveItem(int clickItemIndex) {
    // The chain binds no items of its own; a layout that binds one counts it
    // as the base does.
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
}

void AT_IssueTask_RCZB_TWG::CompleteTask(engine::Vec3 /*position*/) {
    // A room won after the slot timed out must not restart the chain.
    if (IsTaskOver()) {
        Log::Warning("AT_IssueTask_RCZB_TWG: 任务已结束，忽略完成");
        return;
    }
    AT_TriggerElement* giver = triggerEle.Get();
    // Stages count from 0, so this is the third and last one; wins at 0 and 1 take the path below.
    if (count > 1) {
        ClearArmed();
        // The last room stays shut until the souvenir lying in it is taken.
        AT_PanelGameTask::CompleteTask({0, 0, 0});
        if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Show();
        return;
    }
    // The base CompleteTask is not called for the first two stages. Only the trigger and chat
    // flags are put back, which leaves the task open for the next giver.
    isTaskEnd = false;
    isChatAni = false;
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
    if (giver) giver->TaskEnd(true, kSuccessLine);
    isTaskTrigger = false;
    // Only the index moves here. triggerEle and the texts keep the won stage's values until
    // setInfo runs again, for example from OnTriggerGranted.
    ++count;
    if (giver) {
        engine::Vec3 p = giver->GetNode()->LocalPosition();
        giver->GetNode()->SetLocalPosition({p.x, p.y, -2});
    }
    ClearArmed();
}

void AT_IssueTask_RCZB_TWG::TaskManualFail() {
    // Read before the base call, which may itself end the task. A repeated failure then stops
    // early and does not touch the record a second time.
    const bool wasOver = IsTaskOver();
    AT_PanelGameTask::TaskManualFail();
    if (wasOver) return;
    InitAndSendJson(std::nullopt);
    ClearArmed();
}

// This override disarms the rooms but, unlike TaskManualFail, writes nothing to the record itself.
void AT_IssueTask_RCZB_TWG::TaskTimeOut() {
    AT_PanelGameTask::TaskTimeOut();
    ClearArmed();
}

void AT_IssueTask_RCZB_TWG::InitAndSendJson(const std::optional<std::string>& value) {
    if (value)
        LevelInfoStore::SetList(twgrecord::CityID(), kRecordKey, {*value});
    else
        twgrecord::SetNull(kRecordKey);
}

QV_COMPONENT(AT_IssueTask_RCZB_TWG);
