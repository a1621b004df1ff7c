/*
 * Plays three picks in a row, where nowTurn is both the number of picks made and the role shown
 * next. containList holds the bubbles still free, clickList the picks in order, and isCanClick
 * blocks taps between turns. InitATItem wires the bubbles and starts turn 0; ClickPaoPao carries
 * the game from there to the win or the loss.
 */
#include "cities/GD/AT_Task02_TWGZ_GD.h"

#include <algorithm>

#include "cities/GD/AT_Task02_PaoPao_GD.h"
#include "cities/GD/GDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_Task02_TWGZ_GD::Describe(engine::Fields<AT_Task02_TWGZ_GD>& f) {
    using T = AT_Task02_TWGZ_GD;
    f.Base<AT_IssueTask>();
    f.Field("paopaos", &T::paopaos);
    f.Field("playerStr", &T::playerStr);
    f.Field("rightList", &T::rightList);
}

void AT_Task02_TWGZ_GD::OnCreate() {
    AT_IssueTask::OnCreate();
    for (const auto& p : paopaos)
        if (AT_Task02_PaoPao_GD* b = p.Get()) b->Hide();
}

void AT_Task02_TWGZ_GD::InitATItem() {
    for (const auto& p : paopaos)
        if (AT_Task02_PaoPao_GD* b = p.Get())
            b->InitPaoPao(engine::Guard(this, [this](int i) { ClickPaoPao(i); }));
    // A person beyond the end of playerStr gets no chat here.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* person = ItemAt(i); person && i < static_cast<int>(playerStr.size()))
            person->Init_Chat(1, true, playerStr[i]);
    FlashTriggerChatAndChoice();
}

void AT_Task02_TWGZ_GD::FlashTriggerChatAndChoice() {
    // Runs once per task object: a second call would show role 0 again in the middle of the picks.
    if (isFlsh) return;
    isFlsh = true;
    for (const auto& p : paopaos)
        if (AT_Task02_PaoPao_GD* b = p.Get()) b->Show(0);
    isCanClick = true;
}

void AT_Task02_TWGZ_GD::ClickPaoPao(int index) {
    if (!isCanClick) {
        engine::Log::Info("结束");
        return;
    }
    // A bubble that already has its role is no longer in containList, so tapping it changes
    // nothing and does not use up the turn.
    auto it = std::find(containList.begin(), containList.end(), index);
    if (it == containList.end()) return;
    isCanClick = false;
    clickList.push_back(index);
    // Hiding comes before the erase, so the tapped bubble clears with the others. Example: a first
    // tap on 2 hides 0, 1 and 2, leaves containList at {0, 1} and nowTurn at 1, and then bubbles 0
    // and 1 show role 1.
    for (int b : containList)
        if (AT_Task02_PaoPao_GD* bubble =
                b < static_cast<int>(paopaos.size()) ? paopaos[b].Get() : nullptr)
            bubble->Hide();
    containList.erase(std::find(containList.begin(), containList.end(), index));
    ++nowTurn;
    if (nowTurn < 3) {
        for (int b : containList)
            if (AT_Task02_PaoPao_GD* bubble =
                    b < static_cast<int>(paopaos.size()) ? paopaos[b].Get() : nullptr)
                bubble->Show(nowTurn);
        PXUtils::TimeTween(kNextPickDelay, {},
                           engine::Guard(this,
                                         [this] {
                                             // A task that ended meanwhile takes no more picks.
                                             if (!IsTaskOver()) isCanClick = true;
                                         }))
            .SetTarget(this);
        return;
    }
    // Reached at nowTurn 3, with isCanClick still false, so no fourth pick gets in. Picks 2, 1, 0
    // match rightList; 2, 0, 1 do not.
    if (isSuc())
        CompleteTask({0, 0, 0});
    else
        ShowPanelFail(kLossText, achievementID, engine::Guard(this, [this] { TaskManualFail(); }));
    PeopleTalk();
}

void AT_Task02_TWGZ_GD::PeopleTalk() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* person = ItemAt(i);
        if (!person) continue;
        gdsteps::SetBox(person->ElementContent(), true);
        if (i < static_cast<int>(playerStr.size())) person->Init_Chat(true, playerStr[i]);
    }
}

QV_COMPONENT(AT_Task02_TWGZ_GD);
