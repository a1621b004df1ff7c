#pragma once

#include "cities/TW/AT_Task6_OXJYD_TW.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Slot 2, the duel: the first challenger tapped fights once, won with a
// chance of winProbability. A 1.5 s bubble tells the outcome; a win brings
// the king down at kingPos and completes the task, a loss fails it and the
// loser only says text 1402. Every challenger then only chats. Its
// souvenir reveals piece 2 of the slot-6 puzzle.
class AT_Task2_WWZHB_TW : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task2_WWZHB_TW>& f);

    static constexpr int kPiece = 2;
    static constexpr int kWonText = 1400;
    static constexpr int kLostText = 1401;
    static constexpr int kLoserText = 1402;
    static constexpr float kBubbleSeconds = 1.5f;
    static constexpr int kBubbleLine = 8;
    static constexpr float kAfterBubble = 0.25f;

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskGot() override;
    void SucChatCallBack();
    void FailChatCallBack();

    float winProbability = 0.5f;
    bool isSUc = false;
    engine::Handle<AT_TaskItem> atTask_king;
    engine::Handle<engine::Node> kingPos;
    engine::Handle<AT_Task6_OXJYD_TW> paixu;
    int clickIndex = -1;
};
