/*
 * Runs a one-tap guess against two timers started at load. TriggerTask sets isTriggerGame, which
 * silences the first timer and arms the second; a right or wrong tap sets isGameManualEnd, which
 * disarms the second. InitATItem draws the right camel and deals out the lines, and
 * ClickAchieveItem compares the tap with that draw.
 */
#include "cities/NMG/AT_IssueTask_ALSTR_NMG.h"

#include "cities/NMG/AT_TaskItem_NMG.h"
#include "cities/NMG/NMGTaskSteps.h"
#include "data/CFGMananger.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonPlayerBase.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXTimes.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_ALSTR_NMG::Describe(engine::Fields<AT_IssueTask_ALSTR_NMG>& f) {
    f.Base<AT_IssueTask>();
    f.Field("luoTuoStr", &AT_IssueTask_ALSTR_NMG::luoTuoStr);
}

void AT_IssueTask_ALSTR_NMG::OnStart() {
    AT_IssueTask::OnStart();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* camel = ItemAt(i);
        if (!camel) continue;
        engine::Node* main = camel->MainObj();
        // The skeleton sits on the third child of the camel's main object, hence the count check
        // before GetChild(2). The looping body animation and the walk clip are separate players,
        // and either may be absent.
        engine::Node* body = main && main->ChildCount() > 2 ? main->GetChild(2) : nullptr;
        if (auto* skeleton = body ? body->GetComponent<engine::SkeletonPlayerBase>() : nullptr)
            skeleton->SetAnimation(0, "animation", true);
        if (auto* walk = camel->GetNode()->GetComponent<engine::ClipPlayer>()) walk->Play();
    }
}

void AT_IssueTask_ALSTR_NMG::InitTask() {
    // Both delays run from here, not from the moment the giver is asked: a player who triggers the
    // task at second 10 has two seconds left.
    PXTimes::AddTime(kLineChangeSeconds, engine::Guard(this, [this] { OnTimeEnd(); }));
    PXTimes::AddTime(kLeaveSeconds, engine::Guard(this, [this] { OnLuoTuoOut(); }));
    AT_IssueTask::InitTask();
}

void AT_IssueTask_ALSTR_NMG::OnTimeEnd() {
    // Once the task is triggered the giver keeps its current line.
    if (isTriggerGame) return;
    AT_TriggerElement* giver = triggerEle.Get();
    if (!giver) return;
    std::string line = kSecondLine;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    CFGMananger* cfg = CFGMananger::Instance();
    LanguageDefine* language = cfg ? cfg->GetLanguageDefine() : nullptr;
    // A giver without an element id has no line in the texts: the built-in one.
    PassLevelLanguage* texts = language && level && giver->ElementID() >= 0
                                   ? language->GetNowLevelConfig(level->levelID)
                                   : nullptr;
    // The built-in line is passed in as well as used as the fallback, so line holds usable text
    // when no language config is found.
    if (texts) line = texts->GetChatStr(line, giver->ElementID());
    luoTuoStr = line;
    giver->Init_Chat(true, luoTuoStr);
}

void AT_IssueTask_ALSTR_NMG::OnLuoTuoOut() {
    // A task never triggered does not fail here, and one already won or lost is left as it ended.
    if (isTriggerGame && !isGameManualEnd) TaskManualFail();
}

void AT_IssueTask_ALSTR_NMG::TriggerTask() {
    AT_IssueTask::TriggerTask();
    isTriggerGame = true;
}

void AT_IssueTask_ALSTR_NMG::InitATItem() {
    AT_IssueTask::InitATItem();
    // The lines must be loaded before the draw below, which copies them to the camels.
    strs = {nmgsteps::Text(kFirstLineText), nmgsteps::Text(kFirstLineText + 1)};
    RandomCamelOfOne();
}

void AT_IssueTask_ALSTR_NMG::RandomCamelOfOne() {
    // The upper bound is excluded, so the result is 0, 1 or 2; a camel at index 3 or beyond is
    // always a wrong tap.
    randomIdx = engine::Random::Int(0, kRightCamels);
    // Each camel's line is drawn on its own: nothing tells the right camel.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (auto* camel = dynamic_cast<AT_TaskItem_NMG*>(ItemAt(i)))
            camel->InitStr(strs[static_cast<size_t>(engine::Random::Int(0, 2))]);
}

void AT_IssueTask_ALSTR_NMG::ClickAchieveItem(int clickItemIndex) {
    // After a failure the camels stay tappable, but a tap only makes that camel speak; it can
    // neither win nor fail again.
    if (isFail) {
        if (auto* camel = dynamic_cast<AT_TaskItem_NMG*>(ItemAt(clickItemIndex)))
            camel->ClickChat();
        return;
    }
    if (clickItemIndex == randomIdx)
        CompleteTask({0, 0, 0});
    else
        TaskManualFail();
}

void AT_IssueTask_ALSTR_NMG::TaskManualFail() {
    // A task the bar has already closed shows no second failure.
    if (IsTaskOver()) return;
    nmgsteps::ShowFail(kFailText, achievementID);
    AT_IssueTask::TaskManualFail();
    isFail = true;
    isGameManualEnd = true;
}

void AT_IssueTask_ALSTR_NMG::CompleteTask(engine::Vec3 pos) {
    AT_IssueTask::CompleteTask(pos);
    // Stops the leave timer from failing a task that has been won. Taps are then turned off for
    // all camels, unlike after a failure, where they still answer.
    isGameManualEnd = true;
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        nmgsteps::SetTap(ItemAt(i), false);
}

QV_COMPONENT(AT_IssueTask_ALSTR_NMG);
