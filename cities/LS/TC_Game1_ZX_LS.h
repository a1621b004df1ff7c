#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Issue_ZangXiang;
class Game1_TC_Collider_LS;

// The pointer on three floors (gameID 1): the pointer turns once in 4, 3
// and 2 s on floors 1 to 3, and a zone stands at a random angle (its art
// flipped at 90 to 269 degrees). Stopped inside the zone, the next button
// climbs a floor; past the third the task completes and the panel closes
// 2 s after the success pop-up. Stopped outside, the failure (1711) and the
// retry offer (1710) keep the floor with a new zone. A paid skip wins. A
// reopened panel resumes a started turn from the present angle at the
// floor's period; a new turn always replaces the old one.
class TC_Game1_ZX_LS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_ZX_LS>& f);

    static constexpr int kFloors = 3;
    static constexpr int kFirstLabelText = 1708;
    static constexpr int kAgainText = 1710;
    static constexpr int kFailText = 1711;

    // Seconds a turn takes on floor `floor` (0 to 2).
    static float TurnSeconds(int floor) { return static_cast<float>(4 - floor); }
    // The zone art's scale for its angle: 1 upright, -1 flipped.
    static float ZoneScale(int angle) { return angle < 90 || angle >= 270 ? 1.f : -1.f; }

    TC_Game1_ZX_LS();

    void OpenGameWindow(std::function<void()> action) override;
    void InitPanel() override;
    void CloseWindow() override;
    void SkipGame() override;

    void InitTC(AT_Issue_ZangXiang& task);
    void InitGameData();
    void RandomPointerPos();
    void StopRotate();
    void ClickNext();
    void ClickStart();
    void CompleteGame();
    void OnclickSkipButton() { OnClickSkipButton(); }
    bool IsTurning() const { return tweener.IsPlaying(); }

    engine::Handle<engine::Node> pointer;
    engine::Handle<engine::Node> next_obj;
    engine::Handle<Game1_TC_Collider_LS> collider_comp;
    engine::Handle<engine::Button> start_btn;
    engine::Handle<engine::Button> stop_btn;
    engine::Handle<engine::Button> next_btn;
    std::vector<engine::Handle<engine::Node>> btn_texts;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Node> goods;
    engine::Handle<engine::Node> skip_btn;

    engine::Handle<AT_Issue_ZangXiang> taskComp;
    int floor_idx = 0;
    bool isStarted = false;
    bool isClick = false;
    bool isComplete = false;
    engine::Tween tweener;
    float rotate = 0;
    std::vector<std::string> info{"第 ", " 层"};

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_btn.Get(); }
    bool CanSkip() const override { return !isComplete && BaseGamePanel::CanSkip(); }

private:
    void Turn();
    void ShowLabel(int label);
    void Win(bool completeFirst);
};
