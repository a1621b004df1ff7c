#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_Colored;

// A giver task that sends the player from person to person: items 0..n-1
// are the persons in the chain's order. Once the task starts, person 0
// speaks the chain's first line with the hint glow and a highlighted
// bubble, and tapping the person the chain has reached arms the next one
// the same way. Tapping the last person clears the hints and colours and
// completes the task after the chain's delay. Nothing is counted. While
// the chain runs the persons speak its lines; at completion, time-out or
// giving up their own lines come back.
//
// A repeated tap on a person already reached repeats that step (the next
// person is armed again, without a second tap action), unless the chain
// takes each step only once. Persons that are coloured items
// (AT_TaskItem_Colored) show the highlight; others only change line.
//
// A city task passes its texts, default lines, delay and repeat rule to the
// constructor; the giver bubble's cut and offset are AT_IssueTask's
// CutsTriggerChat and TriggerChatOffset (by default cut, at chatOffset).
class AT_PersonChainTask : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_PersonChainTask>& f);

    enum class Repeat { EachTap, Once };

    void InitATItem() override;
    // Step k of the chain: person k was tapped while the chain had reached
    // them. Anything else does nothing.
    void ClickAchieveItem(int k) override;
    void CompleteTask(engine::Vec3 position) override;
    // Time-out and giving up both end here.
    void CloseTask() override;

    int PersonCount() const { return persons_; }
    // The chain has reached person k (armed with its line).
    bool IsReached(int k) const;

    // The chain's lines, one per person; the texts replace them at the grant.
    std::vector<std::string> personStr;
    // The persons' own lines, kept while the chain speaks.
    std::vector<std::string> setStr;

protected:
    // `defaultLines` gives the number of persons; texts firstText.. replace
    // them at the grant. `completeDelay` seconds after the last step the
    // task completes (0: at once).
    AT_PersonChainTask(int firstText, std::vector<std::string> defaultLines, float completeDelay,
                       Repeat repeat = Repeat::EachTap);

    void OnTriggerGranted() override;
    // After step k has armed the next person (or, for the last person,
    // scheduled the completion): a city's extra scene steps.
    virtual void OnChainStep(int k) { (void)k; }

    AT_TaskItem* Person(int k) const { return ItemAt(k); }
    // Person k as a coloured item; null for a plain one.
    AT_TaskItem_Colored* ColoredPerson(int k) const;

private:
    void Arm(int k);
    void SetColors(int type);
    void RestoreOwnLines();
    void RefreshGlows();

    std::vector<std::string> defaultLines_;
    int firstText_;
    int persons_;
    float completeDelay_;
    Repeat repeat_;

    bool chainRunning_ = false;  // the persons speak the chain's lines
    bool lastTaken_ = false;     // the completion is scheduled; steps are over
    std::vector<bool> reached_;  // index = person
    std::vector<bool> taken_;
    int run_ = 0;  // which chain a scheduled completion belongs to
};
