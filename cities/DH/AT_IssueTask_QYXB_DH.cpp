#include "cities/DH/AT_IssueTask_QYXB_DH.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/StrCutLine.h"

using engine::Log;

namespace {

constexpr int kFirstInfoText = 0;
constexpr int kLastInfoText = 3;

}  // namespace

void AT_IssueTask_QYXB_DH::OnTriggerGranted() {
    if (CFGMananger* cfg = CFGMananger::Instance())
        info = cfg->GetDynamicTextFT(kFirstInfoText, kLastInfoText).texts;
    SetStr();
}

void AT_IssueTask_QYXB_DH::SetTaskInfo(int index) {
    if (index < 0 || index >= static_cast<int>(count_ele.size())) {
        Log::Error("香囊任务物品序号超出三种材料:" + std::to_string(index));
        return;
    }
    count_ele[index] += 1;
    SetStr();
}

void AT_IssueTask_QYXB_DH::SetStr() {
    // A missing fragment reads as empty rather than shifting the counters.
    auto part = [this](size_t i) { return i < info.size() ? info[i] : std::string(); };
    if (info.size() < 4) Log::Warning("香囊任务文本不足4段:" + std::to_string(info.size()));
    std::string text;
    for (size_t k = 0; k < count_ele.size(); ++k)
        text += part(k) + PXUtils::AddRichColor(std::to_string(count_ele[k]) + "/1", "8C1111");
    text += part(3);
    triggerChatStr = StrCutLine(text);
}

QV_COMPONENT(AT_IssueTask_QYXB_DH);
