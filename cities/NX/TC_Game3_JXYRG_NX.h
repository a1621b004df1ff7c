#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_JXYRG_NX;
class TC3_DropMgr_JXYRG_NX;

// The skewer catch (gameID 3): food falls from drop managers; the skewer
// moves between four lanes (-225, -75, 75, 225) or under a tapped piece.
// A piece caught in the band (local y -530 to -430) counts: lamb (kind 0)
// adds to the skewer, and three win; any other kind loses (text 1626,
// retry offer 1625). No close button while it runs. The slot's time-out
// stops the food and closes the panel.
class TC_Game3_JXYRG_NX : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_JXYRG_NX>& f);

    static constexpr int kLamb = 0;
    static constexpr int kLambToWin = 3;
    static constexpr int kTipText = 1627;
    static constexpr int kFailText = 1626;
    static constexpr int kAgainText = 1625;
    static constexpr float kLane = 150;
    static constexpr float kFirstLane = 75;
    static constexpr float kEdge = 224;

    // The skewer's x after an arrow: from the start (0) to ±75, else a lane
    // further, stopping at ±225.
    static float LaneLeft(float x);
    static float LaneRight(float x);

    TC_Game3_JXYRG_NX();

    void OpenGameWindow(std::function<void()> action) override;
    void OnTaskTimeOut() override;

    void Z_ClickLeft();
    void Z_ClickRight();
    // A tapped piece brings the skewer under it.
    void MoveUnder(engine::Node* piece);
    // A piece of kind `foodType` caught.
    void Caught(int foodType);
    void ShowYangRouGan();
    void ClearYangRouChuan();
    void ResetAllEle();
    void GameAgain();
    void GameFail();

    std::vector<engine::SpritePtr> sprites;
    engine::Handle<engine::Node> qianzi;
    std::vector<engine::Handle<engine::Node>> yangrougan;
    engine::Handle<engine::Node> startGame;
    engine::Handle<AT_IssueTask_JXYRG_NX> aT_IssueTask_JXYRG_NX;
    std::vector<engine::Handle<TC3_DropMgr_JXYRG_NX>> tC3_DropMgr_JXYRG_NX;
    int yangrouganCount = 0;
    bool continueGame = true;
    bool onlyOne = true;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    void SetSkewerX(float x);
};
