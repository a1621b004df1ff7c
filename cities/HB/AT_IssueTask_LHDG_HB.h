#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_IssueTask.h"

// The lighting figures: once the giver's request has been heard, the four
// figures (the task's items) light up one at a time, every 0.8 s while at
// most two are lit; tapping a lit one puts it out. Ten put out win. An
// unlit one tapped, or no light-up or right tap in time (1.5 s after a
// light-up, 1 s after a right tap), loses with a retry offer.
class AT_IssueTask_LHDG_HB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LHDG_HB>& f);

    static constexpr int kFigures = 4;
    static constexpr int kWinTaps = 10;
    static constexpr int kMostLitForNext = 2;
    static constexpr float kLightEvery = 0.8f;
    static constexpr float kFirstLight = 0.2f;
    static constexpr float kAfterLight = 1.5f;
    static constexpr float kAfterTap = 1.0f;
    static constexpr int kAgainText = 1904;
    static constexpr int kTimeText = 1905;
    static constexpr int kWrongText = 1906;
    static constexpr int kFirstLineText = 1907;
    static constexpr int kLit = 0;
    static constexpr int kUnlit = 1;

    // The game clock.
    void OnUpdate() override;
    // A tap on figure i while the game runs.
    void ClickAchieveItem(int i) override;
    void TaskManualFail() override;
    void TaskTimeOut() override;

    // A light-up: a figure neither lit nor tapped last.
    void ChangeState();
    // 0: every figure shows lit (marks kept); else every figure unlit.
    void ChangeSprite(int index);
    // The figures' own lines back.
    void InitPeopleChat();

    std::vector<engine::SpritePtr> playerSpis;  // 0 lit, 1 unlit
    std::vector<engine::Handle<engine::SpriteRenderer>> players;

    bool totalSwitch = false;  // the clock runs
    float timer = 0;           // left before a time-out
    float addPlayerTimer = kFirstLight;
    int changeTimes = 0;   // light-ups this game; ten take effect
    int totalPlayers = 0;  // lit now
    int findTime = 0;      // lit ones tapped
    std::array<bool, kFigures> isSelected{};
    int selectedIndex = 0;
    int nowPos = 0;  // tapped last, never lit next
    std::vector<int> usedPlayers;
    bool isFirst = false;  // the hint line was given
    std::string firstChatInfo;
    std::vector<std::string> chatInfo;

protected:
    void OnTriggerGranted() override;
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;

private:
    void Lose(int reasonText, bool hintAgain);
    void Retry(bool hintAgain);
    void SetFigure(int i, int sprite);
};
