#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The casino (slot 13): four gamblers, one casino game each, all givers of
// this one task. A visit plays one game: the gambler tapped first offers
// its game and the others fall silent. Each won game is kept in the city's
// record ("game13"); the fourth completes the task, whose souvenir then
// waits over the casino panel (_isExitWindow) until it is taken.
class At_13_Macao : public AT_IssueTask {
public:
    static void Describe(engine::Fields<At_13_Macao>& f);

    static constexpr int kSlot = 13;
    static constexpr int kNextText = 2917;
    static constexpr int kFirstGamblerText = 2944;

    void OnCreate() override;
    void InitTask() override;
    void InitATItem() override;
    void CloseTask() override;
    // Taken souvenir: the panel may close again.
    void TaskGot() override;

    // The saved progress restored at the level's start (after InitTask).
    void InitializeData(const std::string& data);
    void ClickTriggerEle(int index);
    // Ends the request bubble; gambler `index` was tapped this visit and
    // its game is not won.
    bool GetIsGanClick(int index);
    void DisableTrigger();
    void EnableTrigger();
    // Game `index` won.
    void CompleteTask(int index);
    using AT_IssueTask::CompleteTask;
    std::string GetDataStr() const;
    bool GetIsCompolete() const;
    int GetPlayedCount() const;

    std::vector<engine::Handle<AT_TriggerElement>> _triggerElements;
    std::vector<std::string> _triggerChatStr;
    std::vector<bool> _isTriggerIsPlayed;
    std::vector<bool> _isTriggerIsClicked;
    int _curClickIndex = -1;
    std::string _nextPlay = "下一轮再来找我们玩儿吧";
    bool _isExitWindow = false;

private:
    AT_TriggerElement* Gambler(int i) const;
    void Silence(int i);
};
