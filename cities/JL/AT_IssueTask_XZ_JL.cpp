/*
 * Adds two things to a counted request: shoes that stay unfindable until the courtroom gives them
 * up, and a change of costume once the souvenir is taken. The release is known either from the
 * courtroom's finished slot or from a flag set during this visit. TaskGot and the load hook InitXZ
 * share ChangeCostume, which also tells the photographer's task that the performer has come.
 */
#include "cities/JL/AT_IssueTask_XZ_JL.h"

#include "cities/JL/AT_IssueTask_SYJ_JL.h"
#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

void AT_IssueTask_XZ_JL::Describe(engine::Fields<AT_IssueTask_XZ_JL>& f) {
    using T = AT_IssueTask_XZ_JL;
    f.Base<AT_CountedRequestTask>();
    f.Field("triggerPeo", &T::triggerPeo);
    f.Field("finishPeo", &T::finishPeo);
    f.Field("aT_IssueTask_SYJ_JL", &T::aT_IssueTask_SYJ_JL);
}

// The shoes are entry 3 in each list, matching kShoes, so reordering the pieces means changing
// that constant too.
AT_IssueTask_XZ_JL::AT_IssueTask_XZ_JL()
    : AT_CountedRequestTask(
          2722, 2726, {1, 1, 1, 1, 1}, {0, 1, 2, 3, 4},
          {"什么！要我表演‘鹤舞’？可是我没有带服饰啊？你先帮我把服饰找来把。羽毛上衣", "、白长裤",
           "、黑色腰带", "、船型木鞋", "、鹤头饰"}) {}

// With no level instance a slot counts as not done.
bool AT_IssueTask_XZ_JL::SlotDone(int slot) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level && level->BaseIDGetAchieveIsComplete(slot);
}

void AT_IssueTask_XZ_JL::OnTriggerGranted() {
    AT_CountedRequestTask::OnTriggerGranted();
    isTriggerTask = true;
}

void AT_IssueTask_XZ_JL::SetShoesFindable(bool on) {
    AT_TaskItem* shoes = ItemAt(kShoes);
    if (!shoes) return;
    shoes->isShowTipsEffect = on;
    if (::ElementContent* content = shoes->ElementContent()) content->SetBoxState(on);
}

void AT_IssueTask_XZ_JL::InitATItem() {
    // The base sets the items up first, so the shoes' own state is applied last and wins.
    AT_CountedRequestTask::InitATItem();
    // Released this visit counts too: the courtroom's souvenir may still wait.
    SetShoesFindable(SlotDone(kCourtSlot) || shoesReleased_);
}

void AT_IssueTask_XZ_JL::OnItemCounted(AT_TaskItem& item, int clickItemIndex) {
    AT_CountedRequestTask::OnItemCounted(item, clickItemIndex);
    if (clickItemIndex == kShoes) isGetWoodenShoes = true;
}

void AT_IssueTask_XZ_JL::InitWoodenShoes() {
    // A costume already worn needs no shoes.
    if (SlotDone(kSlot)) return;
    // Set before the item is looked up, so a later InitATItem still makes the shoes findable if
    // they cannot be reached now.
    shoesReleased_ = true;
    AT_TaskItem* shoes = ItemAt(kShoes);
    if (!shoes) return;
    nodesteps::SetShown(shoes->GetNode(), true);
    nodesteps::SetShown(shoes->MainObj(), true);
    SetShoesFindable(true);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT_IssueTask_XZ_JL::ClickWoodenShoes() {
    // Uses the ordinary item tap, so shoes handed over take the same counting path as a piece
    // found in the scene.
    ClickAchieveItem(kShoes);
}

void AT_IssueTask_XZ_JL::ChangeCostume() {
    nodesteps::SetShown(triggerPeo, false);
    if (AT_TaskItem* performer = finishPeo.Get()) {
        nodesteps::SetShown(performer->GetNode(), true);
        performer->Init_Chat(false, "");
    }
    if (AT_IssueTask_SYJ_JL* photographer = aT_IssueTask_SYJ_JL.Get()) photographer->InitPeople();
}

void AT_IssueTask_XZ_JL::TaskGot() {
    const bool had = isTaskGet;
    AT_CountedRequestTask::TaskGot();
    // The costume changes just on the step from not taken to taken, so a repeated call does not
    // run it again.
    if (isTaskGet && !had) ChangeCostume();
}

void AT_IssueTask_XZ_JL::InitXZ() {
    if (SlotDone(kSlot)) ChangeCostume();
}

void AT_IssueTask_XZ_JL::TaskTimeOut() {
    AT_CountedRequestTask::TaskTimeOut();
    isTriggerTask = false;
}

QV_COMPONENT(AT_IssueTask_XZ_JL);
