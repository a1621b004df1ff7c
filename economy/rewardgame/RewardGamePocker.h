#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Which side of a card faces the player.
enum class DisPlayState : int { Font = 0, Back = 1 };

// One card of the card game: a back, and a face with the reward it hides.
// A flip turns the back edge-on, then the face to the front.
class RewardGamePocker : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RewardGamePocker>& f);

    // A side turned this far about the vertical axis is edge-on, unseen.
    static constexpr float kEdgeOn = 90;

    void InitPocker(engine::SpritePtr spriteIcon, int count, int type, int paiIndex);
    // The card unclickable, showing its back (isLock) or its face.
    void ResetDisPlay(bool isLock);
    void Rotate(std::function<void()> callback);
    void Z_BtnClick_CLickPai();

    engine::Handle<engine::Image> img_Icon;
    engine::Handle<engine::Text> txt_Count;
    int pockerIndex = 0;
    int rewardType = -1;
    bool isCanClick = false;
    engine::Handle<engine::Node> img_Lock;    // the back
    engine::Handle<engine::Node> img_Unlock;  // the face
    DisPlayState disPlayState = DisPlayState::Back;
    float rotateTime = 0.2f;
    engine::Handle<engine::Node> obj_Guang;

    engine::Callback<int> OnPockerClick;  // the card's index
    engine::Callback<> OnPockerClicked;   // after a flip

private:
    engine::Sequence flip_;
};
