#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class At_14_gameTC_Macao;

// The undercover (slot 14): the players are the task's items. When the
// giver's request has been said the panel (gameID 14) opens and the rounds
// start; a vote picks a player as the framework picks an item.
class At_14_Macao : public AT_IssueTask {
public:
    static void Describe(engine::Fields<At_14_Macao>& f);

    static constexpr int kGameID = 14;

    void ClickTriggerEle() override;
    void ClickAchieveItem(int i) override;
    void CompleteTask(engine::Vec3 position) override;
    // Taken souvenir: the panel may close again.
    void TaskGot() override;

    void Initialize();
    void EnableAllAT();
    void UnEnableAllAT();
    void EnableTriiger();
    void UnEnableTrigger();
    void ShowTriggerInfo();
    void RecoverTriigerChat();
    // The framework's pick of player i, then it is out.
    void HideClickAchiveItem(int i);
    bool GetCanShow(int i) const;
    void AddClickAction(int i);
    void StartGame();
    void ResetAllAt();
    // A retry's players start again: none out, none counted.
    void ResetPicks();

    std::string _str_CollectItem = "现在选择出卧底吧。";
    engine::Handle<At_14_gameTC_Macao> _gameTc;
    std::vector<bool> _isAtelmentsClicked;
    bool _isExitWindow = false;
};
