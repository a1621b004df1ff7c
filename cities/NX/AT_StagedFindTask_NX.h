#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

// A Ningxia find task that hands out its items in stages (the items of
// ATelements grouped by stage, in order): only the current stage's items
// can be found; a completed stage but the last changes the giver's line to
// the next part of its story, plays the bubble again and opens the next
// stage. The count in bar and bubble is the current stage's.
class AT_StagedFindTask_NX : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_StagedFindTask_NX>& f);

    // As the base, but setCount stays unset: the stages count.
    void InitTask() override;
    // Stage 0 becomes findable (the grant).
    void InitATItem() override;
    void ClickAchieveItem(int index) override;
    std::string GetChatStr() override;
    std::string GetTaskCountInfo(bool isAutoAdd) override;

    // The current stage's items become findable.
    void InitNextItem();
    void AddNowCount(int stage);
    // The end of a stage: the next line and the bubble again.
    void GetProgress();
    // The stage item `index` belongs to; -1 past the last.
    int StageOf(int index) const;
    int StageCount() const { return static_cast<int>(_setCount.size()); }
    bool AllFound() const;

    std::vector<int> _setCount;
    std::vector<int> _nowCount;
    int progressIndex = 0;
    bool isOverOneTimes = false;

protected:
    AT_StagedFindTask_NX(std::vector<int> stages, int firstText, std::vector<std::string> lines);

    // The giver's line after stage `stage`.
    const std::string& StageLine(int stage) const;
    // After stage `stage` (but the last) the giver may move.
    virtual void AfterStage(int stage) { (void)stage; }
    void OnTriggerGranted() override;

    std::vector<std::string> stageLines_;

private:
    void SetUpStage(int stage);
    void ReplayBubble();

    int firstText_;
};
