#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/ElementContent.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TaskBase.h"

// The arrow dial of slot 12 (a frame task without giver): each button tap
// turns the arrow 30 degrees over 1 s, and where a turn ends is a step.
// Ten steps of either sequence in order light the ten lights and uncover
// the souvenir, which the player takes by a tap. The dial keeps its state
// for the visit; the panel neither closes itself nor reports a win.
class TC_Game1_CHDHL_SD : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_CHDHL_SD>& f);

    static constexpr int kSteps = 10;
    static constexpr int kSlot = 12;
    static constexpr float kTurnSeconds = 1;

    enum class CurrentState { no = 0, one = 1, two = 2 };

    // The dial position of an angle in degrees (12 positions of 30).
    static int PositionOf(float angle);

    void OnStart() override;
    void LeftBtn();
    void RightBtn();
    void IsGameOver(int position);
    void SkipGame() override;

    engine::Handle<engine::Node> arrow;
    engine::Handle<ElementContent> leftBtn;
    engine::Handle<ElementContent> rightBtn;
    std::vector<engine::Handle<engine::Node>> lights;
    engine::Handle<engine::Node> propParent;
    engine::Handle<AT_CollectElement> prop;
    engine::Handle<engine::Node> mainObj;
    engine::Handle<engine::Node> skipBtn;
    engine::Handle<AT_TaskBase> aT_TaskBase;
    engine::Handle<ATBaseMananger> aTBaseMananger;

    engine::Vec3 arrowPos;
    engine::Vec3 AddAngle{0, 0, -30};
    std::array<int, kSteps> curren1{10, 11, 0, 1, 0, 1, 2, 1, 0, 11};
    std::array<int, kSteps> curren2{4, 5, 6, 7, 6, 7, 8, 7, 6, 5};
    CurrentState currentState = CurrentState::no;
    bool fristfigure = false;
    int sortIndex = 0;
    std::vector<int> sort;

protected:
    AT_TaskBase* PanelTask() const override { return aT_TaskBase.Get(); }
    engine::Node* SkipButton() const override { return skipBtn.Get(); }

private:
    void Turn();
    bool SlotDone() const;
    void SetButtons(bool on);
    void Uncover(bool withMainObj);

    engine::Tween turn_;
};
