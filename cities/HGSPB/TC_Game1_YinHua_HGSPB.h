#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskBase.h"

// The fire-dyeing game (gameID 1): five fires under a dye vat, each out,
// small, medium or large (0, 5, 7, 12 degrees). A tap moves a fire to its
// next size, large back to out; the thermometer must read exactly 38. The
// giver (slot 3) starts the game with every fire small (25 degrees); there is
// no losing move. After a win the panel stays open until the souvenir is
// taken (the task locks its closing).
class TC_Game1_YinHua_HGSPB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_YinHua_HGSPB>& f);

    TC_Game1_YinHua_HGSPB();

    static constexpr int kGameID = 1;
    static constexpr int kSlot = 3;
    static constexpr int kFires = 5;
    static constexpr int kWinDegrees = 38;
    static constexpr int kStartState = 1;
    // Flame scale by state; out (0) hides the flame.
    static constexpr std::array<float, 4> kFlameScale{0, 0.2f, 0.4f, 0.6f};
    static constexpr float kBubbleSeconds = 2;

    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;

    // The level load hands the task in (an unfinished slot only).
    void AttachTask(AT_TaskBase& task) override { taskComp = &task; }
    // The giver's trigger: the game starts (skip shown, every fire small).
    void OnTaskArmed(AT_TaskBase& /*task*/) override { GameCtrol(true); }
    // The slot's time-out: the game ends.
    void OnTaskTimeOut() override;
    // true: the game starts; false: it ends.
    void GameCtrol(bool isGame);
    void RandomAllFireState();
    void ClickFireOfIndex(int index);
    void UpdateDegreesProgress();
    // A thermometer tap (isClick) shows nothing while a bubble shows; a fire
    // tap always shows one.
    void ShowDegrees(bool isClick);
    // 38 on the bar and won; an ad that ends after a win or a time-out
    // changes nothing.
    void SkipGame() override;
    // The solved reading alone: 38 on the bar, nothing completed.
    void AutoFindHole();

    bool IsCanCloseWindow() const { return !IsCloseLocked(); }
    int FireState(int index) const;
    // The bar's height for `degrees`: 80 at 0, 250 at 60.
    static float BarHeight(int degrees);

    std::vector<engine::Handle<engine::Button>> fire_button;  // child 0: the flame
    engine::Handle<engine::UiRect> degrees;
    engine::Handle<engine::Node> chatPos;
    engine::Handle<engine::Button> thermometer;
    engine::Handle<engine::Node> skip_btn;
    int total_degrees = 0;
    engine::Handle<AT_TaskBase> taskComp;
    std::map<int, int> fire_state_dic;  // fire index -> 0 out, 1 small, 2 medium, 3 large
    std::array<int, 4> values{0, 5, 7, 12};
    bool isOver = false;
    bool isShow = false;

protected:
    AT_TaskBase* PanelTask() const override { return taskComp.Get(); }
    engine::Node* SkipButton() const override { return skip_btn.Get(); }
    bool CanSkip() const override { return !isOver; }

private:
    engine::Node* Flame(int index) const;
    void SetFlame(int index, int state);
    bool started_ = false;
    bool wired_ = false;
    int bubblesShowing_ = 0;  // isShow holds while any of them shows
};
