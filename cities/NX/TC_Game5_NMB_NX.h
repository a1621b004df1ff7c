#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "level/chat/ChatElement.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_YGZ_NX;

// The five-round fight (gameID 5): over five rounds of 6 s the opponent
// stands at a new place; the staff's size and the sun's place must match
// the round's (big 0, big 2, small 1, small 0, small 2) within the round to
// hit. A round without a hit loses (text 1636, retry offer 1635); the fifth
// hit wins. The slot's time-out stops the fight and closes the panel; a
// countdown or round still under way then counts for nothing.
class TC_Game5_NMB_NX : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game5_NMB_NX>& f);

    static constexpr int kRounds = 5;
    static constexpr float kRoundSeconds = 6;
    static constexpr int kHurtFirstText = 1629;
    static constexpr int kWinText = 1633;
    static constexpr int kZiXiaText = 1634;
    static constexpr int kAgainText = 1635;
    static constexpr int kFailText = 1636;
    static constexpr int kLoseLineText = 1632;

    // The staff's size and the sun's place that hit in round `round` (1 to 5).
    static bool Hits(int round, bool big, int sunPlace);

    TC_Game5_NMB_NX();

    void OnStart() override;
    void OnUpdate() override;
    void OnTaskTimeOut() override;

    void StartGame(AT_IssueTask_YGZ_NX& task);
    void InitNMWChat();
    void CheckResult();
    void GameSuc();
    void GameFail();
    void GameAgain();
    void CloseGame();
    void Z_ToBig();
    void Z_ToSamll();
    void Z_ToLeft();
    void Z_ToRight();

    engine::Handle<AT_IssueTask_YGZ_NX> aT_IssueTask_YGZ_NX;
    engine::Handle<ChatElement> NMW;
    engine::Handle<ChatElement> ZiXia;
    std::vector<engine::Handle<engine::Node>> pos;
    engine::Handle<engine::Node> Sun;
    std::vector<engine::Handle<engine::Node>> pos_Sun;
    engine::Handle<engine::Node> bang;
    std::vector<engine::Handle<engine::Image>> fourButtonImage;
    engine::Handle<engine::Node> huiheText;
    std::vector<engine::Handle<engine::Node>> nums;
    engine::Handle<engine::Node> zhalan;

    std::string nmwStartChat;
    std::vector<std::string> nmwHurtChat{"啊，可恶，被你打到了！", "哼，运气不错！",
                                         "呃，好痛好痛！"};
    std::string nmwSucChat = "呵，就这？";
    float timer = 0;
    int index = 0;
    bool isStartGame = false;
    std::array<bool, kRounds> onlyOne{true, true, true, true, true};
    bool isBig = false;
    int currentPosIndex = 1;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    void TitleIn(bool thenStart);
    void ShowButtons(bool shown);
    void MoveOpponent(int place);
    void SetOpponentBox(bool on);
    bool Live() const;

    engine::Tween title_;
};
