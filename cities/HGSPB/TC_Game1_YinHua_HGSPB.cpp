/*
 * Runs a game in which the degrees of several fires must add up to exactly kWinDegrees.
 * GameCtrol(true) lights them through RandomAllFireState, and each tap on a fire then goes through
 * ClickFireOfIndex, which steps that fire, corrects the sum and tests for the win. started_ keeps
 * taps out before the start, and isOver after a win, a skip or a time-out. The bar and the bubble
 * both show total_degrees, so UpdateDegreesProgress has to follow each change to it.
 */
#include "cities/HGSPB/TC_Game1_YinHua_HGSPB.h"

#include <string>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/TimedBubble.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;

void TC_Game1_YinHua_HGSPB::Describe(engine::Fields<TC_Game1_YinHua_HGSPB>& f) {
    using T = TC_Game1_YinHua_HGSPB;
    f.Base<BaseGamePanel>();
    f.Field("fire_button", &T::fire_button);
    f.Field("degrees", &T::degrees);
    f.Field("chatPos", &T::chatPos);
    f.Field("thermometer", &T::thermometer);
    f.Field("skip_btn", &T::skip_btn);
}

TC_Game1_YinHua_HGSPB::TC_Game1_YinHua_HGSPB() {
    defaultSlot = kSlot;
}

// Maps 0 to 60 degrees onto heights 80 to 250: 25 gives 25 / 60 * 170 + 80, about 150.8. The cast
// comes first because integer division would lose the fraction.
float TC_Game1_YinHua_HGSPB::BarHeight(int degrees) {
    return static_cast<float>(degrees) / 60.0f * 170.0f + 80.0f;
}

// The flame is the first child of the button's node; null covers a bad index, an unset button and
// a button without children.
engine::Node* TC_Game1_YinHua_HGSPB::Flame(int index) const {
    if (index < 0 || index >= static_cast<int>(fire_button.size())) return nullptr;
    engine::Button* b = fire_button[static_cast<size_t>(index)].Get();
    engine::Node* n = b ? b->GetNode() : nullptr;
    return n && n->ChildCount() > 0 ? n->GetChild(0) : nullptr;
}

void TC_Game1_YinHua_HGSPB::SetFlame(int index, int state) {
    engine::Node* flame = Flame(index);
    if (!flame) return;
    // State 0 only hides the flame; its scale is left as it was.
    flame->SetActive(state != 0);
    if (state != 0) {
        const float s = kFlameScale[static_cast<size_t>(state)];
        flame->SetLocalScale({s, s, 1});
    }
}

int TC_Game1_YinHua_HGSPB::FireState(int index) const {
    auto it = fire_state_dic.find(index);
    // A fire that has not been lit yet counts as state 0.
    return it == fire_state_dic.end() ? 0 : it->second;
}

void TC_Game1_YinHua_HGSPB::OnStart() {
    BaseGamePanel::OnStart();
    if (static_cast<int>(fire_button.size()) != kFires)
        Log::Error("TC_Game1_YinHua_HGSPB: 火堆应有5个，实有" + std::to_string(fire_button.size()));
    for (int i = 0; i < static_cast<int>(fire_button.size()); ++i) {
        if (engine::Node* flame = Flame(i))
            flame->SetActive(false);
        else
            Log::Error("TC_Game1_YinHua_HGSPB: 火堆" + std::to_string(i) + "没有火焰");
    }
    total_degrees = 0;
    UpdateDegreesProgress();
    if (engine::Button* t = thermometer.Get())
        t->Clicked().Add(engine::Guard(this, [this] { ShowDegrees(true); }));
    else
        Log::Error("TC_Game1_YinHua_HGSPB: 没有设置温度计");
    // The souvenir flags are in once the level's data is.
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->AddLevelCommomHandel(engine::Guard(this, [this] {
            LevelSceneMananger* lv = LevelSceneMananger::Instance();
            if (!lv || !lv->BaseIDGetAchieveIsComplete(kSlot)) return;
            // Only the reading changes here; the flames stay hidden.
            total_degrees = kWinDegrees;
            UpdateDegreesProgress();
        }));
}

void TC_Game1_YinHua_HGSPB::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // The closing hid the skip: a game still running offers it again.
    if (started_ && !isOver) OfferSkip(true);
}

void TC_Game1_YinHua_HGSPB::OnTaskTimeOut() {
    GameCtrol(false);
}

void TC_Game1_YinHua_HGSPB::GameCtrol(bool isGame) {
    if (isGame) {
        ShowSkip();
        RandomAllFireState();
        return;
    }
    // Nothing is reported to the task from here: the fires just stop reacting and the skip goes
    // away.
    HideSkip();
    isOver = true;
}

void TC_Game1_YinHua_HGSPB::RandomAllFireState() {
    started_ = true;
    for (int i = 0; i < static_cast<int>(fire_button.size()); ++i) {
        // Every fire gets the same kStartState; nothing is drawn at random.
        fire_state_dic[i] = kStartState;
        SetFlame(i, kStartState);
    }
    // Wired once: a second start must not make a tap count twice.
    if (!wired_) {
        wired_ = true;
        for (int i = 0; i < static_cast<int>(fire_button.size()); ++i)
            if (engine::Button* b = fire_button[static_cast<size_t>(i)].Get())
                b->Clicked().Add(engine::Guard(this, [this, i] { ClickFireOfIndex(i); }));
    }
    // The sum of the fires: 25 with the five the game is made for.
    total_degrees = 0;
    for (const auto& [fire, state] : fire_state_dic) total_degrees += values[state];
    UpdateDegreesProgress();
}

void TC_Game1_YinHua_HGSPB::ClickFireOfIndex(int index) {
    if (isOver || !started_) return;
    if (index < 0 || index >= static_cast<int>(fire_button.size())) {
        Log::Error("TC_Game1_YinHua_HGSPB: 没有火堆" + std::to_string(index));
        return;
    }
    const int old = FireState(index);
    // The states run 0, 1, 2, 3 and back to 0, so a tap at 3 puts the fire out.
    const int now = old == 3 ? 0 : old + 1;
    fire_state_dic[index] = now;
    SetFlame(index, now);
    // Swaps this fire's old share for its new one, which keeps the sum right without visiting the
    // others.
    total_degrees += values[now] - values[old];
    UpdateDegreesProgress();
    ShowDegrees(false);
    // The match must be exact: a sum above the target does not win, and the game goes on.
    if (total_degrees != kWinDegrees) return;
    HideSkip();
    isOver = true;
    // A win by the fires opens no success pop-up.
    if (AT_TaskBase* task = taskComp.Get()) task->CompleteTask({0, 0, 0});
}

void TC_Game1_YinHua_HGSPB::UpdateDegreesProgress() {
    if (engine::UiRect* bar = degrees.Get()) PXUtils::SetSizeDeltaY(bar, BarHeight(total_degrees));
}

void TC_Game1_YinHua_HGSPB::ShowDegrees(bool isClick) {
    // A thermometer tap is dropped while a bubble shows; a tap on a fire opens another regardless,
    // as the total may have changed.
    if (isClick && isShow) return;
    isShow = true;
    ++bubblesShowing_;
    engine::Node* at = chatPos.Get();
    if (!at) Log::Error("TC_Game1_YinHua_HGSPB: 没有设置温度气泡位置");
    timedbubble::Look look;
    look.holdSeconds = kBubbleSeconds;
    look.top = true;
    timedbubble::Show(at ? at->Position() : GetNode()->Position(),
                      std::to_string(total_degrees) + "℃", look, engine::Guard(this, [this] {
                          // With two bubbles overlapping the count goes 2, 1, 0, and only the last
                          // one to end clears isShow.
                          if (--bubblesShowing_ > 0) return;
                          bubblesShowing_ = 0;
                          isShow = false;
                      }));
}

void TC_Game1_YinHua_HGSPB::SkipGame() {
    if (isOver) return;
    total_degrees = kWinDegrees;
    UpdateDegreesProgress();
    HideSkip();
    // Set before the pop-up opens, so that no tap on a fire can win during it.
    isOver = true;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            AT_TaskBase* task = taskComp.Get();
                            // The task may have ended while the pop-up was open, and is then not
                            // completed again.
                            if (task && !task->IsTaskOver()) task->CompleteTask({0, 0, 0});
                        }));
}

void TC_Game1_YinHua_HGSPB::AutoFindHole() {
    // Sets the reading only; it neither ends the game nor completes the task.
    total_degrees = kWinDegrees;
    UpdateDegreesProgress();
}

QV_COMPONENT(TC_Game1_YinHua_HGSPB);
