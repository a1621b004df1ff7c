/*
 * Connects the dice controller to the panel's life cycle. InitPanel registers the panel with the
 * controller, opening and closing show and hide the dealer's bubble, and OverGame takes the result
 * in. The outcome then runs through ending_, whose callbacks close the window before the task is
 * completed or failed.
 */
#include "cities/Macao/At_08_Game_Macao.h"

#include <utility>

#include "cities/Macao/AT_08_DiceController_Macao.h"
#include "engine/content/ComponentTypes.h"
#include "level/tasks/AT_IssueTask.h"

void At_08_Game_Macao::Describe(engine::Fields<At_08_Game_Macao>& f) {
    using T = At_08_Game_Macao;
    f.Base<BaseGamePanel>();
    f.Field("_diceController", &T::_diceController);
    f.Field("_task", &T::_task);
    f.Field("_btn_Skip", &T::_btn_Skip);
}

AT_TaskBase* At_08_Game_Macao::PanelTask() const {
    return _task.Get();
}

void At_08_Game_Macao::InitPanel() {
    BaseGamePanel::InitPanel();
    if (AT_08_DiceController_Macao* c = _diceController.Get()) c->Register(this);
}

void At_08_Game_Macao::OpenGameWindow(std::function<void()> action) {
    if (AT_08_DiceController_Macao* c = _diceController.Get()) c->ShowChatModel();
    // Read before the base call, since opening the panel is what initialises it; read afterwards,
    // the first opening could not be told from later ones.
    const bool first = !isInit;
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (first && TaskLive()) OfferSkip(true);
}

void At_08_Game_Macao::CloseWindow() {
    if (AT_08_DiceController_Macao* c = _diceController.Get()) c->HideChatModel();
    BaseGamePanel::CloseWindow();
}

void At_08_Game_Macao::OverGame(bool isWin) {
    if (isWin)
        OnGameSuccess();
    else
        OnGameFailure();
}

void At_08_Game_Macao::OnGameSuccess() {
    ending_.Win(*this, TaskLive(), TaskSlot(), [this] {
        CloseWindow();
        CompletePanelTask();
    });
}

void At_08_Game_Macao::OnGameFailure() {
    // The first callback is the retry, which keeps the window open; the second gives up, closing
    // the window and failing the task.
    ending_.Lose(
        *this, TaskLive(), kFailText, kAgainText, -1, [this] { ResetGame(); },
        [this] {
            CloseWindow();
            FailPanelTask();
        });
}

void At_08_Game_Macao::ResetGame() {
    // Makes the ending undecided again, so that the retry can be won or lost in its turn.
    ending_.Reopen();
    if (AT_08_DiceController_Macao* c = _diceController.Get()) c->Reset();
}

QV_COMPONENT(At_08_Game_Macao);
