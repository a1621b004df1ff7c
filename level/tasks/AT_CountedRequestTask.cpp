/*
 * Builds a giver's request sentence with a live counter for each kind of item and stores it in
 * triggerChatStr. The first accepted tap loads the fragments; each found item then raises its
 * counter and the sentence is rebuilt from scratch. The counters themselves belong to the subclass
 * and are reached through Counter(k).
 */
#include "level/tasks/AT_CountedRequestTask.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "data/CFGMananger.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/StrCutLine.h"

void AT_CountedRequestTask::Describe(engine::Fields<AT_CountedRequestTask>& f) {
    f.Base<AT_IssueTask>();
    f.Field("info", &AT_CountedRequestTask::info);
}

using engine::Log;

AT_CountedRequestTask::AT_CountedRequestTask(int firstText, int lastText, std::vector<int> needed,
                                             std::vector<int> itemCounter,
                                             std::vector<std::string> defaults)
    : info(std::move(defaults)),
      firstText_(firstText),
      lastText_(lastText),
      needed_(std::move(needed)),
      itemCounter_(std::move(itemCounter)) {}

// An index outside the table gives -1, which CounterAt turns into null, so SetTaskInfo logs the
// item and leaves the sentence alone.
int AT_CountedRequestTask::CounterOfItem(int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(itemCounter_.size())) return -1;
    return itemCounter_[itemIndex];
}

int* AT_CountedRequestTask::CounterAt(int k) {
    if (k < 0 || k >= static_cast<int>(needed_.size())) return nullptr;
    return &Counter(k);
}

void AT_CountedRequestTask::OnTriggerGranted() {
    if (CFGMananger* cfg = CFGMananger::Instance()) {
        std::vector<std::string> texts = cfg->GetDynamicTextFT(firstText_, lastText_).texts;
        // The list only grows. An empty loaded text leaves the default at its place, and defaults
        // beyond the loaded range stay too.
        if (info.size() < texts.size()) info.resize(texts.size());
        for (size_t i = 0; i < texts.size(); ++i)
            if (!texts[i].empty()) info[i] = std::move(texts[i]);
    }
    // The giver's tap handler calls this hook before it hands triggerChatStr to the bubble, so the
    // sentence must be ready by the end of it.
    SetStr();
}

void AT_CountedRequestTask::OnItemCounted(AT_TaskItem& item, int clickItemIndex) {
    (void)item;
    SetTaskInfo(clickItemIndex);
}

void AT_CountedRequestTask::SetTaskInfo(int index) {
    int* counter = CounterAt(CounterOfItem(index));
    if (!counter) {
        Log::Warning("任务物品不计入任何种类 成就ID:" + std::to_string(achievementID) +
                     " 物品:" + std::to_string(index));
        return;
    }
    *counter += 1;
    SetStr();
}

void AT_CountedRequestTask::SetStr() {
    // Both ends of the range count, in either order: texts 100 to 102 are 3 fragments.
    const size_t fragments = static_cast<size_t>(std::abs(lastText_ - firstText_) + 1);
    // A missing fragment reads as empty rather than shifting the counters.
    if (info.size() < fragments)
        Log::Warning("任务文本不足" + std::to_string(fragments) +
                     "段 成就ID:" + std::to_string(achievementID));
    std::string text;
    // The longer of the two lists sets the loop. Three fragments and two counters give fragment 0,
    // counter 0, fragment 1, counter 1, fragment 2; a counter without a fragment is still written.
    const size_t parts = std::max(fragments, needed_.size());
    for (size_t k = 0; k < parts; ++k) {
        if (k < info.size()) text += info[k];
        if (k >= needed_.size()) continue;
        text += PXUtils::AddRichColor(
            std::to_string(Counter(static_cast<int>(k))) + "/" + std::to_string(needed_[k]),
            "8C1111");
    }
    // The line breaks are put in here, which is why CutsTriggerChat answers false for this class.
    triggerChatStr = StrCutLine(text, LineLength());
}
