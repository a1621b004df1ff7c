#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "guide/AT_IssueTask_JNP0.h"
#include "level/minigames/BaseGamePanel.h"

// Tutorial game 0: a row of pieces to put back in order by swapping two at a
// time. Each position's screen shows whether its own piece stands there. It
// always starts with pieces 0 and 2 exchanged, so one swap solves it.
//
// A piece: child 0 its picture, child 2 its selection marker.
class Game0_JiNian1_TC : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game0_JiNian1_TC>& f);

    static constexpr int kSelectedMarker = 2;

    // Once: the trigger button and the start order.
    void InitPanel() override;
    // Zooms the camera back out, closes, and hands over to the guide.
    void CloseWindow() override;

    // The pieces answer taps until the row is solved.
    void StartGame();
    void ClickProgramer(int i);
    void CheckResult();

    std::vector<engine::Handle<engine::Node>> programmers;  // index = piece
    engine::Handle<engine::Button> trigger_btn;
    engine::Handle<AT_IssueTask_JNP0> compTask;
    std::vector<engine::SpritePtr> screen_imgs;            // [0] wrong, [1] right
    std::vector<engine::Handle<engine::Image>> screens;    // index = position
    std::vector<engine::Handle<engine::Button>> pro_btns;  // index = piece
    std::vector<int> poss;                                 // the piece at each position
    bool isComplete = false;
    std::vector<engine::Vec3> r_poss;  // local position of each position
    std::vector<int> siblingIdxs;      // drawing order of each position
    bool isTriggered = false;
    int selectedIdx = -1;

private:
    engine::Node* Piece(int i) const;
    void SetSelected(int i, bool selected);
    // Exchanges pieces a and b: places, drawing orders and entries in poss.
    void SwapPieces(int a, int b);
    int PositionOf(int piece) const;
};
