#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

// One dial of the music room: each press turns it to the next of eight
// positions (7 wraps to 0); landing on its right position tells the window.
class Game2_YingYueItem_YYJB_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game2_YingYueItem_YYJB_GD>& f);

    static constexpr float kTurnSeconds = 0.25f;

    void InitItem(int setIndex, int rightIndex, std::function<void()> rightCallBack);
    void Rotate();
    void JudgeIsSuc();
    // Solved: no more turns, and the finished picture.
    void GameFinish();
    void SetButtonState(bool on);

    bool isRight = false;
    int nowIndex = 0;
    int rightIndex = 0;
    // The z angle in degrees of positions 0 to 7.
    std::vector<int> rotateRaglar{180, 125, 93, 55, 0, -55, -93, -125};
    engine::Handle<engine::Button> btn_CLick;
    engine::SpritePtr sp_Complete;
    std::function<void()> rightCallBack;
    engine::Tween seq;

private:
    engine::Node* Dial() const;
};
