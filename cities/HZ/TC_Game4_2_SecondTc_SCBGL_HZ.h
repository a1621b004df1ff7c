#pragma once

#include <array>
#include <vector>

#include "cities/HZ/SecondWindow_HZ.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class TC_Game4_2_SCBGL_HZ;

// Stage 2's window: three colour buttons fill a row of six slots; six
// presses are judged against 1, 0, 2, 1, 1, 2. Right: the door opens and
// the stairs lead on; wrong: the window closes, a toast says so and the
// row empties.
class TC_Game4_2_SecondTc_SCBGL_HZ : public SecondWindow_HZ {
public:
    static void Describe(engine::Fields<TC_Game4_2_SecondTc_SCBGL_HZ>& f);

    static constexpr std::array<int, 6> kAnswer = {1, 0, 2, 1, 1, 2};
    static constexpr int kWrongToast = 1824;
    static constexpr int kNext = 6;

    void OnCreate() override;
    void Z_ClickButton(int index);
    void Z_Reset();
    void GameSuc();
    void GameFail();

    std::vector<engine::Handle<engine::Image>> images;
    std::vector<engine::Handle<engine::Image>> diImgs;
    std::vector<engine::Handle<engine::Image>> slots;
    std::vector<engine::SpritePtr> spriteColor;
    engine::SpritePtr sprite_Start;
    engine::Handle<engine::Button> reset_Button;
    engine::Handle<engine::Button> buttonPaizi;
    engine::Handle<engine::Button> buttonStairs;
    engine::Handle<engine::Node> door;
    engine::Handle<engine::Node> jiantou;
    engine::Handle<TC_Game4_2_SCBGL_HZ> tC_Game4_2_SCBGL_HZ;
    std::vector<int> checkResult;

private:
    void SetButtons(bool interactable);
    void EmptySlots();
};
