/*
 * Sets the stones' characters and runs the four-wheel lock. The panel opens locked; GameStart,
 * called when the task is armed or from InitPanel if it is already live, shows the lock and lets
 * the wheels turn. Z_Sure closes play and sends the result to the fail or the win flow. Two flags
 * steer this: isGameOver blocks the wheels and the confirm, and isGetSuc keeps the panel open
 * after a win.
 */
#include "cities/HHL/Game0_AT0_HHL.h"

#include "cities/HHL/AT_0_HHL.h"
#include "cities/HHL/Game0_Stone_HHL.h"
#include "cities/HHL/HHLSteps.h"
#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Utf8.h"
#include "foundation/startup/TipsMgr.h"
#include "level/NodeSteps.h"
#include "level/chat/ChatElement.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void Game0_AT0_HHL::Describe(engine::Fields<Game0_AT0_HHL>& f) {
    using T = Game0_AT0_HHL;
    f.Base<BaseGamePanel>();
    f.Field("task", &T::task);
    f.Field("stones", &T::stones);
    f.Field("img_Choose", &T::img_Choose);
    f.Field("sps", &T::sps);
    f.Field("obj_Sure", &T::obj_Sure);
    f.Field("obj_Mima", &T::obj_Mima);
    f.Field("chats", &T::chats);
    f.Field("baoxiang", &T::baoxiang);
    f.Field("baoxiangkai", &T::baoxiangkai);
    f.Method("Z_Sure", &T::Z_Sure);
}

using nodesteps::SetShown;

namespace {

// The text's characters, each as its own UTF-8 text.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> out;
    // Next moves i past one character, so the text is cut at character and not byte borders: "故人"
    // is six bytes and gives two texts of three.
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        engine::utf8::Next(text, i);
        out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

}  // namespace

Game0_AT0_HHL::Game0_AT0_HHL() {
    defaultSlot = kSlot;
}

AT_TaskBase* Game0_AT0_HHL::PanelTask() const {
    return task.Get();
}

void Game0_AT0_HHL::OnCreate() {
    BaseGamePanel::OnCreate();
    // Each wheel's button turns that wheel.
    nodesteps::BindPresses(img_Choose, this, [this](int i) { Z_ClickIndex(i); });
}

void Game0_AT0_HHL::ShowWheel(int i) {
    if (i < 0 || i >= static_cast<int>(chooseIndex.size())) {
        engine::Log::Error("Game0_AT0_HHL: 转轮序号无效 " + std::to_string(i));
        return;
    }
    engine::Image* img = nodesteps::At(img_Choose, i);
    const int s = chooseIndex[static_cast<size_t>(i)];
    // The symbol is checked against the sprites really given, as that list may be shorter than
    // kSymbols; the wheel then keeps its picture.
    if (!img || s < 0 || s >= static_cast<int>(sps.size())) return;
    img->SetSprite(sps[static_cast<size_t>(s)]);
    img->SetNativeSize();
}

void Game0_AT0_HHL::ShowLock(bool shown) {
    SetShown(obj_Sure, shown);
    SetShown(obj_Mima, shown);
}

void Game0_AT0_HHL::SetChatColour(int type) {
    for (auto& h : chats)
        if (ChatElement* c = h.Get()) c->Init_Chat(type, false, "");
}

void Game0_AT0_HHL::InitPanel() {
    CFGMananger* cfg = CFGMananger::Instance();
    std::string font;
    if (cfg) {
        // The current text is its own fallback, so the built-in verse stays when no other is
        // found.
        infos = nodesteps::TextOr(kStonesText, infos);
        font = cfg->GetCurrentLanguageFont();
    }
    const std::vector<std::string> chars = Characters(infos);
    for (int i = 0; i < static_cast<int>(stones.size()); ++i)
        if (Game0_Stone_HHL* stone = stones[i].Get())
            stone->Init(i < static_cast<int>(chars.size()) ? chars[i] : std::string(), font);
    chooseIndex = {};
    for (int i = 0; i < 4; ++i) ShowWheel(i);
    // The closed state is set before the live check below, because GameStart reverses both of
    // these steps.
    isGameOver = true;
    ShowLock(false);
    // A task accepted before this first opening plays at once.
    if (TaskLive()) GameStart();
}

void Game0_AT0_HHL::OnTaskArmed(AT_TaskBase& armed) {
    (void)armed;
    GameStart();
}

void Game0_AT0_HHL::OnTaskTimeOut() {
    GameTimeOut();
}

void Game0_AT0_HHL::GameStart() {
    // The wheels are not reset here; they keep the setting InitPanel or the player last gave them.
    isGameOver = false;
    ShowLock(true);
    SetChatColour(1);
}

void Game0_AT0_HHL::GameTimeOut() {
    isGameOver = true;
    SetChatColour(0);
    ShowLock(false);
}

void Game0_AT0_HHL::Z_ClickIndex(int index) {
    if (isGameOver || index < 0 || index >= 4) return;
    int& s = chooseIndex[static_cast<size_t>(index)];
    // Steps through 0..7 and wraps, so a wheel on 7 goes back to 0.
    s = (s + 1) % kSymbols;
    ShowWheel(index);
}

bool Game0_AT0_HHL::IsGameSuc() const {
    // All four wheels must match in order: from the opening zeros that takes 0, 2, 3 and 4
    // presses.
    return chooseIndex == rightIndex;
}

void Game0_AT0_HHL::Z_Sure() {
    if (isGameOver) return;
    // Set before the result is judged, so a second press cannot confirm again.
    isGameOver = true;
    ShowLock(false);
    SetChatColour(0);
    if (!IsGameSuc()) {
        // The task fails only from the fail panel's callback, not at the press itself.
        ShowPanelFail(kFailText, -1, engine::Guard(this, [this] {
                          if (AT_TaskBase* t = PanelTask()) t->TaskManualFail();
                      }));
        return;
    }
    // Holds the panel from here, before the win shows; the callback given to OnSouvenirTap lets it
    // go.
    isGetSuc = true;
    hhlsteps::OnSouvenirTap(*this, PanelTask(), [this] { isGetSuc = false; });
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            // The task may have ended while the win was showing; the chest then
                            // stays shut and nothing is completed.
                            if (TaskOver()) return;
                            SetShown(baoxiang, false);
                            SetShown(baoxiangkai, true);
                            CompletePanelTask();
                        }));
}

void Game0_AT0_HHL::CloseWindow() {
    if (!isGetSuc) {
        BaseGamePanel::CloseWindow();
        return;
    }
    // A held panel answers with the toast only while it is open.
    if (IsOpen()) TipsMgr::Toast(kHeldText, true);
}

QV_COMPONENT(Game0_AT0_HHL);
