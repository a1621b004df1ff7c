#include "cities/TW/Game2_DJCB_Control_TW.h"

#include "cities/TW/AT_Task3_DJCB_TW.h"
#include "cities/TW/Game2_DJCB_Item_TW.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;

void Game2_DJCB_Control_TW::Describe(engine::Fields<Game2_DJCB_Control_TW>& f) {
    using T = Game2_DJCB_Control_TW;
    f.Base<BaseGamePanel>();
    f.Field("item", &T::item);
    f.Field("skipButton", &T::skipButton);
    f.Field("task", &T::task);
    f.Method("Z_CLick_Skip", &T::Z_CLick_Skip);
}

Game2_DJCB_Control_TW::Game2_DJCB_Control_TW() {
    defaultSlot = AT_Task3_DJCB_TW::kSlot;
}

AT_TaskBase* Game2_DJCB_Control_TW::PanelTask() const {
    return task.Get();
}

Game2_DJCB_Item_TW* Game2_DJCB_Control_TW::Node(int i) const {
    if (i < 0 || i >= static_cast<int>(item.size())) return nullptr;
    return item[static_cast<size_t>(i)].Get();
}

void Game2_DJCB_Control_TW::InitPanel() {
    BaseGamePanel::InitPanel();
    isInit = true;
    if (!task) Log::Error("Game2_DJCB_Control_TW: 没有设置任务");
    for (int i = 0; i < static_cast<int>(item.size()); ++i)
        if (Game2_DJCB_Item_TW* n = Node(i)) {
            n->SetItemClickState(*this, i);
            n->InitItem(false);
        }
}

bool Game2_DJCB_Control_TW::ClickItem(int itemIndex) {
    Log::Info(std::to_string(itemIndex));
    if (decided_) return false;
    Game2_DJCB_Item_TW* tapped = Node(itemIndex);
    if (!tapped) return false;
    Game2_DJCB_Item_TW* now = nowItem.Get();
    if (!now || (tapped->GetIsCanClick() && now->JudgeIsCanClick(itemIndex))) {
        nowItem = tapped;
        return true;
    }
    return false;
}

bool Game2_DJCB_Control_TW::IsNoNext() const {
    Game2_DJCB_Item_TW* now = nowItem.Get();
    if (!now) return false;
    for (int next : now->canClickNextIndex)
        if (Game2_DJCB_Item_TW* n = Node(next); n && n->GetIsCanClick()) return true;
    return false;
}

bool Game2_DJCB_Control_TW::IsCollectAll() const {
    for (const auto& h : item)
        if (Game2_DJCB_Item_TW* n = h.Get(); n && n->GetIsCanClick()) return false;
    return true;
}

void Game2_DJCB_Control_TW::JudgeIsGameOver() {
    for (const auto& h : item)
        if (Game2_DJCB_Item_TW* n = h.Get()) n->ResetBlink();
    if (IsNoNext()) {
        Log::Info("还能点击！");
        for (int next : nowItem->canClickNextIndex)
            if (Game2_DJCB_Item_TW* n = Node(next)) n->Blink();
        return;
    }
    HideSkip();
    if (IsCollectAll()) {
        Win();
        return;
    }
    decided_ = true;
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void Game2_DJCB_Control_TW::Win() {
    decided_ = true;
    HideSkip();
    if (AT_Task3_DJCB_TW* t = task.Get()) t->CloseOpenTC();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_Task3_DJCB_TW* t = task.Get()) t->CompleteTask({0, 0, 0});
                        }));
}

void Game2_DJCB_Control_TW::GameAgain() {
    decided_ = false;
    ShowSkip();
    for (const auto& h : item)
        if (Game2_DJCB_Item_TW* n = h.Get()) {
            n->ResetBlink();
            n->InitItem(true);
        }
    nowItem = {};
}

void Game2_DJCB_Control_TW::CloseGame() {
    if (AT_Task3_DJCB_TW* t = task.Get()) t->CloseOpenTC();
    CloseWindow();
}

void Game2_DJCB_Control_TW::SkipGame() {
    for (const auto& h : item)
        if (Game2_DJCB_Item_TW* n = h.Get()) {
            n->ResetBlink();
            n->Finish();
        }
    Win();
}

QV_COMPONENT(Game2_DJCB_Control_TW);
