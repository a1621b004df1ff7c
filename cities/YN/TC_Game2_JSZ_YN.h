#pragma once

#include <vector>

#include "cities/YN/TC_GamePanel_YN.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class AT_IssueTask_JSZ_YN;

// The symbol lock (gameID 2): five wheels of five symbols each, one of them
// the wheel's right symbol; a tap turns a wheel one place on (position 4
// stored as -1). The box opens when all five show their right symbols at
// once (2, 4, 3, 1 and 4 taps from the start). It cannot be lost. The wheels
// are drawn once a visit, at the first giver tap.
class TC_Game2_JSZ_YN : public TC_GamePanel_YN {
public:
    static void Describe(engine::Fields<TC_Game2_JSZ_YN>& f);

    static constexpr int kWheels = 5;
    static constexpr int kPlaces = 5;
    // The right symbols need eight to draw from.
    static constexpr int kMinLetters = 8;

    TC_Game2_JSZ_YN();

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> closeAction) override;
    // The first giver tap of the visit builds the wheels; later ones change
    // nothing (the wheels, their pictures and positions stay).
    void AttachTask(AT_TaskBase& task) override;

    void InputNum();
    // Wheel index's right symbol; 0 for any other index.
    static int PickNum(int index);
    void WinNum();
    void InitilaizePW();
    void ChangeSprite(engine::Image* image, int num);
    // A tap on wheel index's button.
    void pwClick(int index);
    bool isWin() const;
    void SkipGame() override;

    engine::Handle<AT_IssueTask_JSZ_YN> aT_IssueTask_JSZ_YN;
    std::vector<engine::SpritePtr> letters;
    std::vector<engine::Handle<engine::Image>> passwords;
    std::vector<std::vector<int>> numberList;
    std::vector<int> nowPos = std::vector<int>(kWheels, 0);
    std::vector<int> winNum{2, -1, 3, 1, -1};
    std::vector<int> usableNum;
    std::vector<engine::Handle<engine::Image>> buttonImgs;

protected:
    AT_PanelTask_YN* GameTask() const override;

private:
    void Solved(bool skipped);
};
