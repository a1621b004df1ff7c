#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task0_HHMPG_TW;
class Game0_ZBT_Item_TW;

// Panel 0, the odd-one-out game: every card but one shows a picture of one
// category, the odd card one of another; five right taps within 30 s win, a
// wrong tap or the clock loses with a retry. Each play starts after a 0.6 s
// count-in. The skip stops the clock while its ad plays.
class Game0_ZBT_Control_TW : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game0_ZBT_Control_TW>& f);

    struct ZBTType {
        static void Describe(engine::Fields<ZBTType>& f);
        std::string typeName;
        std::vector<engine::SpritePtr> sps;
    };

    static constexpr float kCountIn = 0.6f;
    static constexpr float kNextTurnSeconds = 0.35f;
    static constexpr int kWrongAgainText = 1418;
    static constexpr int kWrongText = 1419;
    static constexpr int kTimeAgainText = 1420;
    static constexpr int kTimeText = 1421;

    Game0_ZBT_Control_TW();

    // "0:" and the whole seconds left, truncated; "0:00" once none are left.
    static std::string ClockText(float secondsLeft);
    // The turn's draw: the common category, the odd one (never the same)
    // and the odd card's place, from `draw(n)` giving [0, n).
    struct Draw {
        int typeMissNum;
        int typeNextNum;
        int rightNum;
        int oddPicture;
    };

    void InitPanel() override;
    void OnUpdate() override;
    void InitTask();
    void InitTime();
    // A new turn drawn into sprite and rightNum.
    void InitResult();
    void InitItemSprite();
    void ChangeItemSprite();
    void CLickItem(int index);
    void GameAgain();
    void CloseGame();
    // The skip button: the shared skip, the clock stopped while its ad plays
    // and restarted when it was not watched.
    void Z_BtnCLick_Skip();
    void SkipGame() override;

    int winTurn = 5;
    float limitTime = 30;
    float nowTime = 0;
    bool isStartReduceTime = false;
    engine::Handle<engine::Text> txt_Time;
    engine::Handle<AT_Task0_HHMPG_TW> task;
    std::vector<engine::Handle<Game0_ZBT_Item_TW>> item;
    engine::Handle<engine::Node> skipButton;
    bool isCanChoose = false;
    int rightNum = -1;
    int turn = 0;
    int typeMissNum = 0;
    int typeNextNum = 0;
    std::vector<engine::SpritePtr> sprite;
    std::vector<ZBTType> type;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;

private:
    void StartPlay();
    void ShowClock();
    void Win();
    void Lose(int reasonText, int againText);
    Game0_ZBT_Item_TW* Card(int i) const;

    bool decided_ = false;  // the play's result is in: no tap, skip or clock counts
};
