#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class Game2_DJCB_Control_TW;

// One node of the one-stroke path: its visited look, its button (whose image
// blinks where the path may go next) and the nodes it links to, one way.
class Game2_DJCB_Item_TW : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game2_DJCB_Item_TW>& f);

    static constexpr float kVisitFade = 0.25f;
    static constexpr float kResetFade = 0.15f;
    static constexpr float kBlinkUp = 0.75f;
    static constexpr float kBlinkDown = 0.45f;
    static constexpr float kBlinkAlpha = 0.55f;

    void SetItemClickState(Game2_DJCB_Control_TW& owner, int index);
    // Unvisited again; with isAni the visited look fades out first.
    void InitItem(bool isAni);
    void Blink();
    void ResetBlink();
    bool JudgeIsCanClick(int clickIndex) const;
    bool GetIsCanClick() const { return isCanClick; }
    // Marked visited, its look fading in.
    void Finish();
    // The node's tap.
    void ClickNode();

    engine::Handle<engine::Image> obj_Image;
    engine::Handle<engine::Button> btn_Click;
    int itemIndex = 0;
    std::vector<int> canClickNextIndex;
    bool isCanClick = true;
    engine::Handle<Game2_DJCB_Control_TW> control;
    engine::Sequence sequence;

private:
    engine::Image* Highlight() const;
};
