/*
 * Leads the player along three items by arming one tap at a time: the first person's tap arms the
 * second, the second's shows and arms the toy, and the toy's completes the task. isClick records
 * the finished steps, so repeated taps do nothing, and the hint moves along with the trail.
 * InitATItem keeps the people's own lines in setStr, and both completion and timeout put them
 * back.
 */
#include "cities/TWG/AT_IssueTask_HRJZ_TWG.h"

#include "cities/TWG/PuzzleSteps_TWG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_HRJZ_TWG::Describe(engine::Fields<AT_IssueTask_HRJZ_TWG>& f) {
    using T = AT_IssueTask_HRJZ_TWG;
    f.Base<AT_IssueTask>();
    f.Field("valueStr", &T::valueStr);
    f.Field("showObj", &T::showObj);
}

namespace {

void SetZ(engine::Node* n, float z) {
    engine::Vec3 p = n->LocalPosition();
    n->SetLocalPosition({p.x, p.y, z});
}

void RefreshHint(int slot) {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->OpenFindEffect(slot);
}

}  // namespace

// Null when the item is missing or is not of the person type, so callers test the result.
AT_TaskItem_HRJZ_TWG* AT_IssueTask_HRJZ_TWG::Person(int i) const {
    return dynamic_cast<AT_TaskItem_HRJZ_TWG*>(ItemAt(i));
}

void AT_IssueTask_HRJZ_TWG::InitTask() {
    AT_IssueTask::InitTask();
    isClick = {false, false};
    if (engine::Node* n = showObj.Get()) n->SetActive(false);
}

void AT_IssueTask_HRJZ_TWG::OnTriggerGranted() {
    // Content can replace the two default lines with fewer, so the list is padded before the texts
    // are loaded into it.
    if (valueStr.size() < 2) valueStr.resize(2);
    givertask::LoadTexts(valueStr, kFirstText);
}

// Passing -1 as from means that no earlier item gives up the hint, as at the start of the trail.
// Both flags change before the hint is refreshed.
void AT_IssueTask_HRJZ_TWG::MoveHint(int from, int to) {
    if (AT_TaskItem* a = ItemAt(from)) a->isShowTipsEffect = false;
    if (AT_TaskItem* b = ItemAt(to)) b->isShowTipsEffect = true;
    RefreshHint(achievementID);
}

void AT_IssueTask_HRJZ_TWG::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        SetZ(item->GetNode(), -4);
        twgpuzzle::SetBox(item, true);
    }
    // Taken before Init_Chat puts up the trail's lines, as RestoreLines needs the original ones.
    for (int k = 0; k < 2; ++k)
        if (AT_TaskItem* item = ItemAt(k)) setStr[k] = item->chatStr;
    AT_TaskItem_HRJZ_TWG* first = Person(0);
    if (!first || !Person(1) || !ItemAt(2)) {
        engine::Log::Error("AT_IssueTask_HRJZ_TWG: 需要两个人物和一个玩具");
        // Only a missing first person stops the set-up; without the second person or the toy, the
        // trail starts and halts at that step.
        if (!first) return;
    }
    first->Init_Chat(true, valueStr.empty() ? std::string() : valueStr[0]);
    first->ChangeClickChatColor(1);
    MoveHint(-1, 0);
    if (::ElementContent* c = first->ElementContent())
        c->AddL_ClickAction(
            engine::Action::From(engine::Guard(this, [this] { ClickAchieveItem(0); })));
}

void AT_IssueTask_HRJZ_TWG::ClickAchieveItem(int clickItemIndex) {
    if (clickItemIndex == 0) {
        if (isClick[0]) return;
        AT_TaskItem_HRJZ_TWG* second = Person(1);
        // Leaves before isClick[0] is set, so the step does not count as done.
        if (!second) return;
        second->Init_Chat(true, valueStr.size() > 1 ? valueStr[1] : std::string());
        second->ChangeClickChatColor(1);
        MoveHint(0, 1);
        if (::ElementContent* c = second->ElementContent())
            c->AddL_ClickAction(
                engine::Action::From(engine::Guard(this, [this] { ClickAchieveItem(1); })));
        isClick[0] = true;
        return;
    }
    // The second step needs the first and runs once: isClick {true, false} passes, while {false,
    // false} and {true, true} are turned away.
    if (clickItemIndex != 1 || !isClick[0] || isClick[1]) return;
    AT_TaskItem* toy = ItemAt(2);
    if (!toy) return;
    toy->GetNode()->SetActive(true);
    twgpuzzle::SetBox(toy, true);
    MoveHint(1, 2);
    if (::ElementContent* c = toy->ElementContent())
        c->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_HRJZ_TWG::Finish));
    isClick[1] = true;
}

void AT_IssueTask_HRJZ_TWG::Finish() {
    AT_TaskItem* toy = ItemAt(2);
    // A tap on the toy after the time ran out must not complete the task.
    if (!toy || IsTaskOver()) return;
    twgpuzzle::SetBox(toy, false);
    toy->isShowTipsEffect = false;
    toy->TaskMoveUp({0, 0, 0}, false, nullptr);
    CompleteTask({0, 0, 0});
}

void AT_IssueTask_HRJZ_TWG::RestoreLines() {
    for (int k = 0; k < 2; ++k) {
        AT_TaskItem_HRJZ_TWG* person = Person(k);
        if (!person) continue;
        person->ChangeClickChatColor(0);
        person->isShowTipsEffect = false;
        person->Init_Chat(true, setStr[k]);
    }
}

void AT_IssueTask_HRJZ_TWG::CompleteTask(engine::Vec3 position) {
    // Asked before the base call, so a repeated or late call neither completes the task again nor
    // resets the bubbles.
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    RestoreLines();
}

void AT_IssueTask_HRJZ_TWG::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    RestoreLines();
    // Time can run out at any step, with the toy's box still on from InitATItem or from the second
    // person's tap, so it is turned off here as Finish does.
    twgpuzzle::SetBox(ItemAt(2), false);
}

QV_COMPONENT(AT_IssueTask_HRJZ_TWG);
