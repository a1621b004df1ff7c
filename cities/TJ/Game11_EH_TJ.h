#pragma once

#include <functional>
#include <vector>

#include "cities/TJ/OwnWindow_TJ.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/ElementContent.h"

// The tile puzzle's own window (slot 11): a picture cut into 16 tiles, each
// turned by a random quarter the first time the window opens in a visit;
// every press turns a tile a quarter further. Once the fourteen tested
// tiles are upright the light comes on, the win runs 1 s later and the
// window closes 2.5 s after the light.
class Game11_EH_TJ : public OwnWindow_TJ {
public:
    static void Describe(engine::Fields<Game11_EH_TJ>& f);

    static constexpr float kOpenSeconds = 0.35f;
    static constexpr float kWinDelay = 1;
    static constexpr float kCloseDelay = 2.5f;

    void OpenWindow(std::function<void()> closeAction);
    void InitWin(std::function<void()> action) { winAc = std::move(action); }
    // Every tile's turn drawn, and its press bound.
    void InitPuzzle();
    void ClickPuzzle(int i);
    void JudgeWin();
    void ChangeButtonState(bool open);
    void ChangeBoxState(bool open);

    std::vector<engine::Handle<engine::Button>> puzzle;  // the tiles 0..15
    std::vector<engine::Handle<engine::Image>> puzzleImg;
    engine::Handle<engine::Image> lights;
    engine::SpritePtr showLight;
    std::vector<engine::Handle<ElementContent>> allBox;
    std::vector<int> degree{0, -90, -180, -270};
    std::vector<int> puzzleDegrees = std::vector<int>(16);
    std::vector<int> puzzleState = std::vector<int>(16);  // quarters, 0..3
    // Tiles 3 and 5 are never tested.
    std::vector<int> judgeWinNums{0, 1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    bool isFirst = true;
    std::function<void()> winAc;

protected:
    void OnClosed() override;

private:
    void TurnTile(int i);
};
