/*
 * Links a clock in the scene, its panel and a prop into one task. A tap on the clock opens the
 * panel; SprayWater then plays the water, shows the vats and brings out the prop, and GetPorp
 * completes the task when the prop is tapped. The clock works whether or not the task runs, so
 * SprayWater has to check the task's state both when it starts and when the water stops.
 */
#include "cities/TWG/AT_IssueTask_THYW_TWG.h"

#include "cities/TWG/PuzzleSteps_TWG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_THYW_TWG::Describe(engine::Fields<AT_IssueTask_THYW_TWG>& f) {
    using T = AT_IssueTask_THYW_TWG;
    f.Base<AT_IssueTask>();
    f.Field("tC_Game4_THYW_TWG", &T::tC_Game4_THYW_TWG);
    f.Field("gang", &T::gang);
    f.Field("gang2", &T::gang2);
    f.Field("prop", &T::prop);
    f.Field("zhong", &T::zhong);
    f.Field("sprays", &T::sprays);
}

// The clock is bound at creation and not in InitATItem, so it can be tapped before the task has
// been given.
void AT_IssueTask_THYW_TWG::OnCreate() {
    AT_IssueTask::OnCreate();
    if (IElmement* clock = zhong.Get()) {
        if (::ElementContent* c = clock->ElementContent())
            c->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_THYW_TWG::ClickZhong));
    } else {
        engine::Log::Error("AT_IssueTask_THYW_TWG: 没有设置时钟");
    }
    if (IElmement* p = prop.Get()) {
        if (::ElementContent* c = p->ElementContent())
            c->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_THYW_TWG::GetPorp));
        p->GetNode()->SetActive(false);
    }
    ShowSprays(false);
}

void AT_IssueTask_THYW_TWG::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        twgpuzzle::SetBox(ItemAt(i), true);
        BindItemClick(i);
    }
}

// Item taps are bound but do nothing here; progress comes through the clock and the prop.
void AT_IssueTask_THYW_TWG::ClickAchieveItem(int /*clickItemIndex*/) {}

void AT_IssueTask_THYW_TWG::ClosePanel() {
    if (BaseGamePanel* panel = tC_Game4_THYW_TWG.Get()) panel->CloseWindow();
}

void AT_IssueTask_THYW_TWG::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    ClosePanel();
}

// Closes the panel as the time-out does, so it does not stay open over a task that has ended.
void AT_IssueTask_THYW_TWG::CloseTask() {
    AT_IssueTask::CloseTask();
    ClosePanel();
}

void AT_IssueTask_THYW_TWG::ClickZhong() {
    twgpuzzle::PlayItemClick();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_THYW_TWG::ShowSprays(bool shown) {
    for (const auto& h : sprays)
        if (engine::Node* n = h.Get()) n->SetActive(shown);
}

// Two timers run side by side: the clock is scrambled at 0.5 s while the water goes on until 3 s.
// `triggered` is fixed at the start, so a task given during those three seconds gets no prop from
// this spray.
void AT_IssueTask_THYW_TWG::SprayWater(std::function<void()> scramble) {
    // A task that has ended since (time-out, failure) gets no prop.
    const bool triggered = isTaskTrigger && !IsTaskOver();
    PXUtils::TimeTween(kScrambleAfter, {}, engine::Guard(this, std::move(scramble)))
        .SetTarget(this);
    PXUtils::TimeTween(kSpraySeconds, engine::Guard(this, [this] { ShowSprays(true); }),
                       engine::Guard(this,
                                     [this, triggered] {
                                         ShowSprays(false);
                                         for (auto* vat : {gang.Get(), gang2.Get()})
                                             if (vat)
                                                 twgpuzzle::FadeSprite(vat, 1, kVatFadeSeconds);
                                         // Water and vats play in either case; from here on a
                                         // running task is needed.
                                         if (!triggered || IsTaskOver()) return;
                                         // With the flag down, solving the clock again while the
                                         // prop waits plays the water but does not bring out a
                                         // second prop.
                                         isTaskTrigger = false;
                                         if (IElmement* p = prop.Get())
                                             p->GetNode()->SetActive(true);
                                     }))
        .SetTarget(this);
}

void AT_IssueTask_THYW_TWG::GetPorp() {
    if (IElmement* p = prop.Get()) p->GetNode()->SetActive(false);
    AT_IssueTask::CompleteTask({0, 0, 0});
}

QV_COMPONENT(AT_IssueTask_THYW_TWG);
