/*
 * Leads the player from one person to a second and then to a club, whose tap completes the task.
 * InitATItem prepares the items and arms the first person; each step in ClickAchieveItem arms the
 * next item, moves the glow on and sets its isClick flag. FindClub closes the chain. Completion
 * and time-out both give the two people their own lines back.
 */
#include "cities/HRB/AT_Task3_JYC_HRB.h"

#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Task3_JYC_HRB::Describe(engine::Fields<AT_Task3_JYC_HRB>& f) {
    f.Base<AT_IssueTask>();
    f.Field("obj_bangzi", &AT_Task3_JYC_HRB::obj_bangzi);
}

void AT_Task3_JYC_HRB::OnCreate() {
    AT_IssueTask::OnCreate();
    if (ATelements.size() != 3) engine::Log::Error("AT_Task3_JYC_HRB: 任务物品应为3个");
    // The club stays hidden until InitTask shows it and hides obj_bangzi; finding the club shows
    // obj_bangzi again.
    if (AT_TaskItem* club = ItemAt(kClub)) club->GetNode()->SetActive(false);
}

void AT_Task3_JYC_HRB::InitTask() {
    AT_IssueTask::InitTask();
    if (AT_TaskItem* club = ItemAt(kClub)) club->GetNode()->SetActive(true);
    if (engine::Node* n = obj_bangzi.Get()) n->SetActive(false);
}

void AT_Task3_JYC_HRB::GlowOn(int to) {
    // The flags are set before the level opens the effect, so that only item `to` is marked at
    // that moment.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->isShowTipsEffect = i == to;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT_Task3_JYC_HRB::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        engine::Vec3 p = item->GetNode()->LocalPosition();
        item->GetNode()->SetLocalPosition({p.x, p.y, -4});
        if (::ElementContent* content = item->ElementContent()) content->SetBoxState(true);
    }
    std::vector<std::string> lines(valueStr.begin(), valueStr.end());
    givertask::LoadTexts(lines, kFirstChainText);
    // Reads one loaded line for each entry of valueStr, so LoadTexts must not shorten the vector.
    for (size_t i = 0; i < valueStr.size(); ++i) valueStr[i] = lines[i];
    // Has to come before Init_Chat gives the people their chain lines, so that RestoreLines has
    // the old ones to put back.
    for (int i = 0; i < 2; ++i)
        if (AT_TaskItem* person = ItemAt(i)) setStr[i] = person->chatStr;
    // The club answers no tap until the chain has led to it.
    if (AT_TaskItem* club = ItemAt(kClub)) club->InitControlAndID(this);
    AT_TaskItem* first = ItemAt(0);
    if (!first) return;
    first->Init_Chat(1, true, valueStr[0]);
    GlowOn(0);
    if (::ElementContent* content = first->ElementContent())
        content->AddL_ClickAction(
            engine::Action::From(engine::Guard(this, [this] { ClickAchieveItem(0); })));
}

void AT_Task3_JYC_HRB::ClickAchieveItem(int i) {
    if (i == 0) {
        // Further taps on the first person are ignored, so the second person's tap action is added
        // only once.
        if (isClick[0]) return;
        GlowOn(1);
        if (AT_TaskItem* second = ItemAt(1)) {
            second->Init_Chat(1, true, valueStr[1]);
            if (::ElementContent* content = second->ElementContent())
                content->AddL_ClickAction(
                    engine::Action::From(engine::Guard(this, [this] { ClickAchieveItem(1); })));
        }
        isClick[0] = true;
    } else if (i == 1) {
        // The second step counts once, and only after the first.
        if (!isClick[0] || isClick[1]) return;
        GlowOn(kClub);
        // Set, not added: from here on FindClub is what a tap on the club runs.
        if (AT_TaskItem* club = ItemAt(kClub))
            if (::ElementContent* content = club->ElementContent())
                content->SetL_ClickAction(engine::Action::Bind(this, &AT_Task3_JYC_HRB::FindClub));
        isClick[1] = true;
    }
}

void AT_Task3_JYC_HRB::FindClub() {
    AT_TaskItem* club = ItemAt(kClub);
    if (!club || isTaskEnd) return;
    // The tap box goes off first, so the club can't be found twice.
    if (::ElementContent* content = club->ElementContent()) content->SetBoxState(false);
    club->TaskMoveUp({0, 0, 0}, false, nullptr);
    club->ShowEffect();
    club->isShowTipsEffect = false;
    // This is the override below, so the people's lines are restored within this call, before
    // obj_bangzi appears.
    CompleteTask({0, 0, 0});
    if (engine::Node* n = obj_bangzi.Get()) n->SetActive(true);
}

void AT_Task3_JYC_HRB::RestoreLines() {
    // Covers the two people only; no line was saved for the club.
    for (int i = 0; i < 2; ++i)
        if (AT_TaskItem* person = ItemAt(i)) person->Init_Chat(true, setStr[i]);
}

void AT_Task3_JYC_HRB::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    RestoreLines();
}

void AT_Task3_JYC_HRB::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    RestoreLines();
    // The chain may already have armed the club with FindClub, so its tap box is switched off once
    // time has run out.
    if (AT_TaskItem* club = ItemAt(kClub))
        if (::ElementContent* content = club->ElementContent()) content->SetBoxState(false);
}

QV_COMPONENT(AT_Task3_JYC_HRB);
