#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_PanelGameTask.h"

class AT_TaskItem_FGJX_HB;

// Slot 6, the hotel check-in (panel 6, where the giver and the four guests
// stand): four rounds, each the giver announcing a time; a further tap on
// the giver opens the choice bubble, and the guest whose check-in time
// matches is the right pick. Four right picks win; a wrong one loses with
// a retry offer. Answer a is announcement npcChat[a], guest item
// peopleList[a] and choice allPaopao[paopaoList[a]].
class AT_IssueTask_FGJX_HB : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_FGJX_HB>& f);

    static constexpr int kSlot = 6;
    static constexpr int kGameID = 6;
    static constexpr int kRounds = 4;
    static constexpr int kFirstNpcText = 1908;
    static constexpr int kFirstGuestText = 1912;
    static constexpr int kAgainText = 1916;
    static constexpr int kWrongText = 1917;
    static constexpr float kBubbleSeconds = 0.3f;
    static constexpr std::array<int, kRounds> kPeopleList{0, 3, 2, 1};
    static constexpr std::array<int, kRounds> kPaopaoList{0, 3, 2, 1};

    AT_IssueTask_FGJX_HB();

    void OnCreate() override;
    // Opens the hotel, its lines loaded again; wired to the element that
    // opens it.
    void ClickTrigger();
    void InitATItem() override;
    // A guest tapped during the game says its line; nothing is counted.
    void ClickAchieveItem(int index) override;
    void TaskTimeOut() override;

    void ChangeRound();
    void ShowPaopao();
    void ClosePaopao();
    // A choice: answer `index`.
    void ClickPaopao(int index);
    void GameAgain();
    // The guests' colour 0 and their own lines back.
    void InitChat();
    // The giver's bubble cut short (the keypad opens over the hotel).
    void CloseChat();
    // The keypad closed: a round whose bubble CloseChat cut goes on.
    void ResumeAfterKeypad();
    // The paid skip (through the panel).
    void SkipGame();

    engine::Handle<engine::Node> paopao;
    std::vector<engine::Handle<engine::Node>> allPaopao;
    engine::Handle<engine::Node> skipButton;

    std::vector<std::string> npcChat;
    std::vector<std::string> guestChat;
    std::array<int, kRounds> peopleList = kPeopleList;
    std::array<int, kRounds> paopaoList = kPaopaoList;
    std::array<bool, kRounds> isExist{true, true, true, true};
    std::vector<std::string> startChat;
    std::vector<int> usedNum{0, 1, 2, 3};  // answers not asked yet
    int nowPos = 0;
    int findTimes = 0;
    bool isShowPaopao = false;  // the round's announcement is over
    bool isShowing = false;     // the choice bubble is open

protected:
    void OnTriggerGranted() override;
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;
    void BeforeReplayChat(ATTriggerChatModel& bubble) override;

private:
    AT_TaskItem_FGJX_HB* Guest(int i) const;
    void SetGuestColours(int type);
    void SetGiverBox(bool on);
    void Win();

    bool roundsStarted_ = false;  // the first announcement came
    bool cutShowing_ = false;     // CloseChat cut a bubble of the running game
};
