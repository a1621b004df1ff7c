/*
 * Opens a task's items stage by stage and keeps one count per stage. A tap runs ClickAchieveItem,
 * which adds to the current stage's count, lets GetProgress move progressIndex on when the stage
 * is full, and completes the task once the counts cover all items. The tap's handler then sets up
 * the next stage. Counts, texts and set-up all read progressIndex, so the order of the steps
 * within a tap matters.
 */
#include "cities/NX/AT_StagedFindTask_NX.h"

#include <numeric>
#include <utility>

#include "cities/NX/NXSteps.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_StagedFindTask_NX::Describe(engine::Fields<AT_StagedFindTask_NX>& f) {
    f.Base<AT_IssueTask>();
}

AT_StagedFindTask_NX::AT_StagedFindTask_NX(std::vector<int> stages, int firstText,
                                           std::vector<std::string> lines)
    : _setCount(std::move(stages)),
      _nowCount(_setCount.size(), 0),
      stageLines_(std::move(lines)),
      firstText_(firstText) {}

const std::string& AT_StagedFindTask_NX::StageLine(int stage) const {
    // Static, so that the reference returned for a stage without a line stays valid.
    static const std::string none;
    return stage >= 0 && stage < static_cast<int>(stageLines_.size()) ? stageLines_[stage] : none;
}

int AT_StagedFindTask_NX::StageOf(int index) const {
    int end = 0;
    for (int s = 0; s < StageCount(); ++s) {
        // The first index after stage s. With stages {2, 3}, index 1 is below 2 and gives stage 0,
        // index 2 is below 5 and gives stage 1, and index 5 gives -1.
        end += _setCount[s];
        if (index < end) return s;
    }
    return -1;
}

// Compares the sum of the counts with the number of elements, so the stage sizes must add up to
// the size of ATelements: stages {2, 3} need five.
bool AT_StagedFindTask_NX::AllFound() const {
    return std::accumulate(_nowCount.begin(), _nowCount.end(), 0) ==
           static_cast<int>(ATelements.size());
}

void AT_StagedFindTask_NX::InitTask() {
    AT_IssueTask::InitTask();
    setCount = 0;
}

void AT_StagedFindTask_NX::OnTriggerGranted() {
    givertask::LoadTexts(stageLines_, firstText_);
}

void AT_StagedFindTask_NX::InitATItem() {
    SetUpStage(0);
}

void AT_StagedFindTask_NX::InitNextItem() {
    SetUpStage(progressIndex);
}

void AT_StagedFindTask_NX::SetUpStage(int stage) {
    if (stage < 0 || stage >= StageCount()) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    int first = 0;
    // Items are numbered through all stages: with {2, 3}, stage 1 starts at 2 and covers items 2
    // to 4.
    for (int s = 0; s < stage; ++s) first += _setCount[s];
    const bool last = stage == StageCount() - 1;
    for (int i = first; i < first + _setCount[stage]; ++i) {
        AT_TaskItem* item = TakeItem(i);
        if (!item) continue;
        item->isShowTipsEffect = true;
        if (level) level->OpenFindEffect(achievementID);
        ::ElementContent* content = item->ElementContent();
        if (!content) continue;
        content->SetBoxState(true);
        content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this, i, stage, last] {
            ClickAchieveItem(i);
            // ClickAchieveItem has already moved progressIndex on when the stage filled, so
            // InitNextItem opens the following stage. The test uses the captured stage because
            // progressIndex no longer names it.
            if (!last && _nowCount[stage] == _setCount[stage]) InitNextItem();
        })));
    }
}

void AT_StagedFindTask_NX::AddNowCount(int stage) {
    if (stage >= 0 && stage < StageCount()) _nowCount[stage] += 1;
}

void AT_StagedFindTask_NX::ClickAchieveItem(int index) {
    AT_TaskItem* item = ItemAt(index);
    if (!item) return;
    nxsteps::PlayFindSound();
    // Turned off before counting, so that a further tap on the same item does not count it twice.
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    AddNowCount(progressIndex);
    // Runs before the report, so the bar shows the stage now current: filling the first of {2, 3}
    // reports 0/3, not 2/2.
    GetProgress();
    nxsteps::ReportCount(*this);
    // When a stage has just ended, GetProgress replays the bubble with the new line itself.
    if (!isOverOneTimes) nxsteps::FlashBubble(*this);
    item->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) item->ShowEffect();
    if (AllFound()) CompleteTask(givertask::ChatAnchor(item));
}

void AT_StagedFindTask_NX::GetProgress() {
    isOverOneTimes = false;
    const int stage = progressIndex;
    // The last stage returns here even when full: its end is left to AllFound, and progressIndex
    // stays on a valid stage.
    if (stage >= StageCount() - 1 || _nowCount[stage] != _setCount[stage]) return;
    isOverOneTimes = true;
    triggerChatStr = StageLine(stage);
    // Called before the bubble is replayed, because ReplayBubble takes its anchor from the giver
    // and so follows a move made here.
    AfterStage(stage);
    ++progressIndex;
    ATTriggerChatModel* bubble = chatModel.Get();
    if (!isChatAni || !bubble) {
        ReplayBubble();
        return;
    }
    // The bubble still animates: it fades first, then plays the new line.
    bubble->EndChat(engine::Guard(this, [this] { ReplayBubble(); }));
}

void AT_StagedFindTask_NX::ReplayBubble() {
    ATTriggerChatModel* bubble = chatModel.Get();
    if (!bubble) return;
    // Stays true until ReShowChat's callback clears it; GetProgress reads it to decide whether the
    // bubble must end first.
    isChatAni = true;
    bubble->ReShowChat(givertask::ChatAnchor(triggerEle.Get()),
                       engine::Guard(this, [this] { isChatAni = false; }));
    bubble->FlashChatStr(triggerChatStr, GetChatStr(), true);
}

std::string AT_StagedFindTask_NX::GetChatStr() {
    if (!isShowCount || progressIndex >= StageCount()) return {};
    return PXUtils::AddRichColor(
        std::to_string(_nowCount[progressIndex]) + "/" + std::to_string(_setCount[progressIndex]),
        "8C1111");
}

std::string AT_StagedFindTask_NX::GetTaskCountInfo(bool isAutoAdd) {
    if (progressIndex >= StageCount()) return "0/0";
    // isAutoAdd shows the count one ahead without changing it: with 1 of 3 found, the text is 2/3.
    return std::to_string(_nowCount[progressIndex] + (isAutoAdd ? 1 : 0)) + "/" +
           std::to_string(_setCount[progressIndex]);
}
