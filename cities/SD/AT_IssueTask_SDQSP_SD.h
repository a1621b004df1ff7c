#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Routine.h"
#include "level/tasks/AT_IssueTask.h"

// The riddle contest: once accepted the giver asks three riddles and the
// four contestants answer each in turn, all by itself (100 s); then the
// giver asks who answered best, and a tap on the second contestant wins,
// on any other fails.
class AT_IssueTask_SDQSP_SD : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SDQSP_SD>& f);

    static constexpr int kRiddles = 3;
    static constexpr int kContestants = 4;
    static constexpr int kBest = 1;  // the item index that wins
    static constexpr float kRiddleSeconds = 10;
    static constexpr float kAnswerSeconds = 5;

    AT_IssueTask_SDQSP_SD();

    void TriggerTask() override;
    // The contestants bound and untappable, styled, and the contest begun.
    void InitATItem() override;
    void ClickAchieveItem(int index) override;
    // Also stops the contest.
    void CloseTask() override;

    std::vector<std::string> npc;
    std::vector<std::string> player1;
    std::vector<std::string> player2;
    std::vector<std::string> player3;
    std::vector<std::string> player4;

protected:
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;

private:
    engine::Routine dialog();
    void Ask(int line);
    void SetContestants(bool on);
    const std::string& Answer(int contestant, int riddle) const;

    engine::RoutineHandle routine_;
};
