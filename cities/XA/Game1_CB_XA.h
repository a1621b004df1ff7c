#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task1_CB_XA;
class Game1_CB_Nums_XA;

// The combination lock (gameID 1): six wheels of nine symbols, each tap
// turning a wheel on by one; the lock opens as soon as they show 1, 6, 3,
// 2, 4, 8. No wrong move; the wheels keep their places for the visit.
class Game1_CB_XA : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game1_CB_XA>& f);

    static constexpr int kWheels = 6;
    static constexpr int kSymbols = 9;

    void OnCreate() override;
    void InitPanel() override;

    void OnCLick(int index);
    bool IsEqual() const;
    void GameSuc();
    // The task failed: the skip hidden and the panel closed.
    void GameFail();
    void Z_Skip() { OnClickSkipButton(); }
    void ADCallBack(bool watched);
    void SkipGame() override;

    engine::Handle<AT_Task1_CB_XA> task;
    std::vector<engine::Handle<Game1_CB_Nums_XA>> nums;
    std::vector<engine::SpritePtr> sp;
    engine::Handle<engine::Node> skipBtn;
    std::array<int, kWheels> startIndex{};
    std::array<int, kWheels> rightIndex{1, 6, 3, 2, 4, 8};

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipBtn.Get(); }
    bool CanSkip() const override;

private:
    void ShowWheel(int index);
    bool opened_ = false;  // the lock has opened: a second combination completes nothing
};
