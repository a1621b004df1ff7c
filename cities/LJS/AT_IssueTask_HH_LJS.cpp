#include "cities/LJS/AT_IssueTask_HH_LJS.h"

#include "cities/LJS/AT_TaskItem_HH_LJS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/GiverTaskSteps.h"

namespace {

constexpr int kPlain = 0;
constexpr int kHighlight = 1;

}  // namespace

AT_TaskItem_HH_LJS* AT_IssueTask_HH_LJS::Person(int k) const {
    return dynamic_cast<AT_TaskItem_HH_LJS*>(ItemAt(k));
}

void AT_IssueTask_HH_LJS::OnTriggerGranted() {
    personStr.resize(kPersons);
    givertask::LoadTexts(personStr, kFirstLineText);
}

void AT_IssueTask_HH_LJS::RefreshGlows() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT_IssueTask_HH_LJS::InitATItem() {
    setStr.resize(kPersons);
    for (int k = 0; k < kPersons; ++k) {
        AT_TaskItem_HH_LJS* person = Person(k);
        if (!person) continue;
        engine::Vec3 p = person->GetNode()->LocalPosition();
        person->GetNode()->SetLocalPosition({p.x, p.y, -4});
        if (::ElementContent* content = person->ElementContent()) content->SetBoxState(true);
        setStr[k] = person->chatStr;
    }
    chainRunning_ = true;
    PointAt(0);
    RefreshGlows();
}

void AT_IssueTask_HH_LJS::PointAt(int k) {
    AT_TaskItem_HH_LJS* person = Person(k);
    if (!person) return;
    person->Init_Chat(true, personStr.at(k));
    person->isShowTipsEffect = true;
    person->ChangeClickChatColor(kHighlight);
    if (::ElementContent* content = person->ElementContent())
        content->AddL_ClickAction(
            engine::Action::From(engine::Guard(this, [this, k] { ClickAchieveItem(k); })));
}

void AT_IssueTask_HH_LJS::ClickAchieveItem(int k) {
    if (k < 0 || k >= kPersons) return;
    if (AT_TaskItem_HH_LJS* person = Person(k)) person->isShowTipsEffect = false;
    if (k < kPersons - 1) {
        PointAt(k + 1);
        RefreshGlows();
        return;
    }
    RefreshGlows();
    CompleteTask({0, 0, 0});
    for (int i = 0; i < kPersons; ++i)
        if (AT_TaskItem_HH_LJS* person = Person(i)) person->ChangeClickChatColor(kPlain);
}

void AT_IssueTask_HH_LJS::RestoreOwnLines() {
    // Before the chain started setStr holds nothing to give back.
    if (!chainRunning_) return;
    chainRunning_ = false;
    for (int k = 0; k < kPersons && k < static_cast<int>(setStr.size()); ++k)
        if (AT_TaskItem_HH_LJS* person = Person(k)) person->Init_Chat(true, setStr[k]);
}

void AT_IssueTask_HH_LJS::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    RestoreOwnLines();
}

void AT_IssueTask_HH_LJS::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    RestoreOwnLines();
}

QV_COMPONENT(AT_IssueTask_HH_LJS);
