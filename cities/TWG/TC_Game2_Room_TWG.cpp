/*
 * Gives the rooms of one task their common frame: opening with a skip offer, closing, losing,
 * winning and moving to another room. Each room supplies its own puzzle and calls Win or LoseFlow
 * when it is decided; LoseFlow returns to the room through GameAgain or CloseGame. Whether a room
 * is playable is asked of the task through IsArmed, so the rooms keep no copy of that state.
 */
#include "cities/TWG/TC_Game2_Room_TWG.h"

#include <string>

#include "cities/TWG/AT_ClickDoor13_TWG.h"
#include "cities/TWG/AT_IssueTask_RCZB_TWG.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/PanelLoseFlow.h"

void TC_Game2_Room_TWG::Describe(engine::Fields<TC_Game2_Room_TWG>& f) {
    using T = TC_Game2_Room_TWG;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_RCZB_TWG", &T::aT_IssueTask_RCZB_TWG);
    f.Field("aT_ClickDoor13_TWG", &T::aT_ClickDoor13_TWG);
    f.Field("skipButton", &T::skipButton);
    f.Field("moveButtons", &T::moveButtons);
    f.Field("moveIndexes", &T::moveIndexes);
}

TC_Game2_Room_TWG::TC_Game2_Room_TWG() {
    defaultSlot = AT_IssueTask_RCZB_TWG::kSlot;
}

void TC_Game2_Room_TWG::OnCreate() {
    BaseGamePanel::OnCreate();
    for (size_t i = 0; i < moveButtons.size(); ++i) {
        engine::Button* b = moveButtons[i].Get();
        // moveButtons and moveIndexes are paired by position. A button that is empty or has no
        // index is logged and left without a handler, and the rest are still wired.
        if (!b || i >= moveIndexes.size()) {
            engine::Log::Error(TypeName() + ": 移动按钮" + std::to_string(i) + "没有设置");
            continue;
        }
        const int index = moveIndexes[i];
        b->Clicked().Add(engine::Guard(this, [this, index] { Z_MoveLevel(index); }));
    }
}

AT_TaskBase* TC_Game2_Room_TWG::PanelTask() const {
    return aT_IssueTask_RCZB_TWG.Get();
}

// A room with no task set counts as not armed, which also turns CanSkip off.
bool TC_Game2_Room_TWG::IsArmed() const {
    const AT_IssueTask_RCZB_TWG* t = aT_IssueTask_RCZB_TWG.Get();
    return t && t->IsArmed(Stage());
}

void TC_Game2_Room_TWG::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // OnOpening runs after the base opening and can end it here, before the skip offer is
    // considered.
    if (!OnOpening()) return;
    if (IsArmed()) OfferSkip(true);
}

void TC_Game2_Room_TWG::CloseWindow() {
    // The lock is tested here as well, so a refused close does not make the door point at this
    // room.
    if (IsCloseLocked()) return;
    BaseGamePanel::CloseWindow();
    if (AT_ClickDoor13_TWG* door = aT_ClickDoor13_TWG.Get()) door->openIndex = gameID;
}

void TC_Game2_Room_TWG::OfferSkipIfArmed() {
    if (IsArmed()) OfferSkip(true, 0);
}

void TC_Game2_Room_TWG::LoseFlow(int failTextID, int againTextID, int souID) {
    ShowPanelLoseFlow(failTextID, againTextID, souID, engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void TC_Game2_Room_TWG::CloseGame() {
    if (AT_IssueTask_RCZB_TWG* t = aT_IssueTask_RCZB_TWG.Get()) t->TaskManualFail();
}

void TC_Game2_Room_TWG::Win() {
    if (AT_IssueTask_RCZB_TWG* t = aT_IssueTask_RCZB_TWG.Get()) t->CompleteTask({0, 0, 0});
}

// index is an offset from the current room, not a room number: 1 goes one room on, -1 one room
// back.
void TC_Game2_Room_TWG::Z_MoveLevel(int index) {
    AT_IssueTask_RCZB_TWG* t = aT_IssueTask_RCZB_TWG.Get();
    if (t) {
        // The souvenir is hidden before the move, and its tap is bound to the task's TaskGot; x
        // and y of its position stay as they were.
        if (AT_CollectElement* souvenir = t->finishElement.Get()) {
            souvenir->Hide();
            if (::ElementContent* c = souvenir->ElementContent())
                c->SetL_ClickAction(
                    engine::Action::Bind(static_cast<AT_TaskBase*>(t), &AT_TaskBase::TaskGot));
            engine::Vec3 p = souvenir->GetNode()->LocalPosition();
            souvenir->GetNode()->SetLocalPosition({p.x, p.y, -5});
        }
        t->ChangeATElementState(false);
        // Givers count from 0 and rooms from 1, hence the minus one: from gameID 1 with index 1, g
        // is 1 and the panel opened below is 2.
        const int g = gameID + index - 1;
        if (g >= 0 && g < static_cast<int>(t->triggerEle_TWG.size())) {
            if (AT_TriggerElement* giver = t->triggerEle_TWG[g].Get()) giver->Init_Chat(false, "");
        } else {
            engine::Log::Error(TypeName() + ": 没有第" + std::to_string(g) + "个发布人");
        }
    }
    CloseWindow();
    const int next = gameID + index;
    // The target number is captured by value and the level is looked up when the timer fires, so
    // the callback does not touch this room, which has been told to close by then.
    PXUtils::TimeTween(0.5f, {}, [next] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(next);
    }).SetTarget(this);
}
