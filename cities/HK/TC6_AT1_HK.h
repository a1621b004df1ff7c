#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Text;
}
class AT01_JXJ_HK;
class TC6_AT1_Qiu_HK;

// The two rings of six balls (panel 6, slot 1). A tap on a ball turns its
// ring one step (position i takes the ball of i + 1); a tap on the ball at
// the meeting point (position 5 of either ring) swaps the two balls there.
// Won when positions 0..4 of both rings show the printed targets. The
// position is kept over closings; after the end no input counts.
class TC6_AT1_HK : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC6_AT1_HK>& f);

    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kStepDegrees = 60;
    static constexpr float kSwapDegrees = 180;

    TC6_AT1_HK();

    void InitPanel() override;
    void OnTaskTimeOut() override;
    void SkipGame() override;

    void OnClickLeftQiu(int value);
    void OnClickRighttQiu(int value);
    void Z_ClickLeft();
    void Z_ClickRight();
    void JudgeIsSuc();
    void GameSuc();
    void GameFail();

    std::array<int, 6> leftArray{2, 1, 0, 3, 4, 5};
    std::array<int, 6> rightArray{6, 7, 8, 11, 10, 9};
    std::array<int, 5> lSucArray{2, 6, 5, 10, 7};
    std::array<int, 5> rSucArray{4, 1, 8, 9, 3};
    bool isRotating = false;
    std::vector<engine::Handle<engine::Text>> txt_Target;
    std::vector<engine::SpritePtr> sprites;
    std::vector<engine::Handle<TC6_AT1_Qiu_HK>> leftQius;
    std::vector<engine::Handle<TC6_AT1_Qiu_HK>> rightQius;
    std::vector<engine::Handle<TC6_AT1_Qiu_HK>> midQius;
    engine::Handle<engine::Node> trans_LeftCicle;
    engine::Handle<engine::Node> trans_RightCicle;
    engine::Handle<engine::Node> trans_MidCicle;
    engine::Handle<engine::Node> skip;
    engine::Handle<AT01_JXJ_HK> task;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip.Get(); }
    bool CanSkip() const override;

private:
    // A ring: its values, its balls, its turning parent and the turn's sign.
    struct Ring {
        std::array<int, 6>& values;
        std::vector<engine::Handle<TC6_AT1_Qiu_HK>>& balls;
        engine::Node* parent;
        float sign;  // the parent's turn; the balls turn the other way
    };
    Ring Left();
    Ring Right();
    void OnClickQiu(Ring ring, int value);
    void Turn(Ring ring);
    void Swap();
    void Skin(std::vector<engine::Handle<TC6_AT1_Qiu_HK>>& balls, int position, int value);
    engine::SpritePtr SpriteOf(int value) const;
    void InitText();

    engine::Sequence seq;
};
