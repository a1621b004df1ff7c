/*
 * Tells a story in stages across visits and runs the search task set in it. InitMCZ turns the
 * saved counter into this visit's scene, and the member taps bound by PrepareMembers write the
 * counter that the next visit starts from. Once the task is given, ClickTriggerEle reveals the
 * goal and ShowTrigger makes it blink and wait for the winning tap. chatInfo is filled by InitMCZ
 * and read by the later steps, so InitMCZ has to run first.
 */
#include "cities/QH/AT_IssueTask_MCZ_QH.h"

#include <string>

#include "cities/QH/AT_TaskItem_MCZ_QH.h"
#include "cities/QH/LevelSceneMananger_QH.h"
#include "cities/QH/QHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

using nodesteps::SetShown;

void AT_IssueTask_MCZ_QH::Describe(engine::Fields<AT_IssueTask_MCZ_QH>& f) {
    using T = AT_IssueTask_MCZ_QH;
    f.Base<AT_IssueTask>();
    f.Field("storms", &T::storms);
    f.Field("allPeoples", &T::allPeoples);
    f.Field("aT_TaskItem_MCZ_QHs", &T::aT_TaskItem_MCZ_QHs);
    f.Field("trigger", &T::trigger);
    f.Field("triggerSR", &T::triggerSR);
    // This visit's stage; described so that a scripted run can read it.
    f.Field("showTimes", &T::showTimes);
}

void AT_IssueTask_MCZ_QH::InitMCZ() {
    if (qhsteps::SouvenirTaken(kSlot)) return;
    // The last two literals have no comma between them and join into one line, so the list has
    // four entries, one for each stage from 0 to 3.
    chatInfo = {
        "一周前我们出发去寻找传说中的仙山，突然就遇到了沙尘暴，不知道什么时候才能走出去？",
        "大漠中的沙暴真不少呀，这是我们第二次遇到了，还好粮食水源都很充足",
        "我们已经在大戈壁走了半个多月了，还是没有找到‘她’，重要的水源快用完了，这该死的沙暴！",
        "我们的水源已经用完了，还碰到个巨大的沙尘暴，现在根本已经分不清方向了，难道就这样结束了吗？"
        "……前面好像有块石碑"};
    givertask::LoadTexts(chatInfo, kFirstText);
    SetShown(trigger, false);
    LevelSceneMananger_QH* counters = qhsteps::Counters();
    const int saved = counters ? counters->GetData() : LevelSceneMananger_QH::kNone;
    // A first visit that shows the storm saves 0 on a tap; later visits then play stage 1, 2 and
    // 3. If no member is tapped the saved value stays, and the same stage comes again.
    const int stage = StageAfter(saved);
    if (saved != LevelSceneMananger_QH::kNone && stage < 0)
        engine::Log::Warning("青海沙暴阶段超出范围，按无阶段处理 ShowTimes:" +
                             std::to_string(saved));
    if (stage < 0) {
        showTimes = -1;
        SetShown(nodesteps::At(allPeoples, 3), false);
        // The draw gives 0 or 1, and on 1 this visit has no storm. Otherwise stage 0 plays, though
        // showTimes stays at -1.
        if (engine::Random::Int(0, 2) == 1) return;
        PrepareMembers(0);
        SetShown(storms, true);
        return;
    }
    showTimes = stage;
    SetShown(storms, true);
    engine::Log::Info("ShowTimes:" + std::to_string(stage));
    // The last stage returns before PrepareMembers, so no member tap can save a stage over the
    // reset, and the next visit goes back to the draw. showTimes reads -1 here as well.
    if (stage == kLastStage) {
        showTimes = -1;
        if (counters) counters->SetData(-1);
        SetShown(nodesteps::At(allPeoples, 0), false);
        return;
    }
    SetShown(nodesteps::At(allPeoples, 3), false);
    PrepareMembers(stage);
}

// The stage indexes chatInfo and must lie in 0 to 3; the calls here pass 0, 1 or 2.
void AT_IssueTask_MCZ_QH::PrepareMembers(int stage) {
    for (auto& h : aT_TaskItem_MCZ_QHs) {
        AT_TaskItem_MCZ_QH* member = h.Get();
        if (!member) continue;
        member->chatStr = chatInfo[static_cast<size_t>(stage)];
        member->ClickChangeChatColor(1);
        ::ElementContent* content = member->ElementContent();
        if (!content) continue;
        content->SetBoxState(true);
        engine::Handle<AT_TaskItem_MCZ_QH> m(member);
        content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this, m, stage] {
            if (AT_TaskItem_MCZ_QH* who = m.Get()) who->ClickChat();
            // haveRecord is shared by all members, so whichever is tapped first saves the stage
            // and later taps only chat.
            if (haveRecord) return;
            if (LevelSceneMananger_QH* counters = qhsteps::Counters()) counters->SetData(stage);
            haveRecord = true;
        })));
    }
}

void AT_IssueTask_MCZ_QH::ClickTriggerEle() {
    const bool wasGiven = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    // Goes on only for the tap that actually gave the task; a repeat would start a second blink on
    // the goal.
    if (wasGiven || !isTaskTrigger) return;
    SetShown(trigger, true);
    for (int i = 0; i < 4; ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->isShowTipsEffect = i == 3;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
    ShowTrigger();
}

void AT_IssueTask_MCZ_QH::InitATItem() {
    // The opening lines are copied before the loop below replaces those of items 1 and 2. A
    // missing item adds an empty string, which keeps the indexes in step for CompleteTask.
    startChatInfo.clear();
    for (int i = 0; i < 3; ++i) {
        AT_TaskItem* item = ItemAt(i);
        startChatInfo.push_back(item ? item->chatStr : std::string());
    }
    for (int i = 1; i <= 2; ++i) {
        AT_TaskItem* item = TakeItem(i);
        if (!item) continue;
        if (::ElementContent* content = item->ElementContent()) content->SetBoxState(true);
        // chatInfo is still empty if InitMCZ returned early, hence the size check before taking
        // the last stage's line.
        if (chatInfo.size() > 3) item->Init_Chat(true, chatInfo[3]);
        item->isShowTipsEffect = false;
        if (AT_TaskItem_MCZ_QH* member = nodesteps::At(aT_TaskItem_MCZ_QHs, i))
            member->ClickChangeChatColor(1);
    }
}

void AT_IssueTask_MCZ_QH::ShowTrigger() {
    engine::SpriteRenderer* sr = triggerSR.Get();
    if (sr) {
        engine::Handle<engine::SpriteRenderer> h(sr);
        blink_ = engine::tween::To([h] { return h.Get() ? h->color.a : 1.0f; },
                                   [h](float a) {
                                       if (engine::SpriteRenderer* r = h.Get())
                                           PXUtils::Alpha(r, a);
                                   },
                                   0.7f, 1.0f)
                     .SetLoops(-1, engine::LoopMode::Yoyo)
                     .SetTarget(sr);
    }
    AT_TaskItem_MCZ_QH* goal = trigger.Get();
    ::ElementContent* content = goal ? goal->ElementContent() : nullptr;
    if (!content) return;
    content->SetBoxState(true);
    content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
        // goalTapped_ lets one tap through, so a second tap cannot open the win again while it is
        // showing.
        if (goalTapped_ || !IsTaskLive()) return;
        goalTapped_ = true;
        if (AT_TaskItem_MCZ_QH* g = trigger.Get())
            if (::ElementContent* c = g->ElementContent()) c->SetBoxState(false);
        panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                                CompleteTask({});
                                // The blink has to stop before the alpha is set to 1, or its next
                                // step would dim the goal again.
                                blink_.Kill();
                                if (engine::SpriteRenderer* r = triggerSR.Get())
                                    PXUtils::Alpha(r, 1);
                            }));
    })));
}

void AT_IssueTask_MCZ_QH::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    // Members beyond the three saved lines get their colour back but keep the line they have.
    for (int i = 0; i < static_cast<int>(aT_TaskItem_MCZ_QHs.size()); ++i) {
        AT_TaskItem_MCZ_QH* member = aT_TaskItem_MCZ_QHs[static_cast<size_t>(i)].Get();
        if (!member) continue;
        member->ClickChangeChatColor(0);
        if (i < static_cast<int>(startChatInfo.size()))
            member->Init_Chat(true, startChatInfo[static_cast<size_t>(i)]);
    }
}

QV_COMPONENT(AT_IssueTask_MCZ_QH);
