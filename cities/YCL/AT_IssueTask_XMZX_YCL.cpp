/*
 * Moves pieces back and forth between their start and an end mark, one step per tap. OnStart
 * measures each piece's step, ClickAchieveItem applies it and reverses it at either end, and
 * AllOnTheirMarks decides after every tap whether to complete. moveDistance, moveNumber and
 * addClick are parallel lists by item index, and the first and last must change sign together.
 */
#include "cities/YCL/AT_IssueTask_XMZX_YCL.h"

#include <algorithm>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/ElementContent.h"

void AT_IssueTask_XMZX_YCL::Describe(engine::Fields<AT_IssueTask_XMZX_YCL>& f) {
    using T = AT_IssueTask_XMZX_YCL;
    f.Base<AT_IssueTask>();
    f.Field("endPos", &T::endPos);
    f.Field("moveAllCount", &T::moveAllCount);
}

using engine::Log;

void AT_IssueTask_XMZX_YCL::OnStart() {
    AT_IssueTask::OnStart();
    // The step below is divided by this number, so a value of zero or less is raised to 1.
    if (moveAllCount < 1) {
        Log::Error("滑块步数无效 成就ID:" + std::to_string(achievementID) +
                   " 步数:" + std::to_string(moveAllCount) + "，按1步处理");
        moveAllCount = 1;
    }
    if (endPos.size() != ATelements.size())
        Log::Warning("滑块终点数与物品数不符 成就ID:" + std::to_string(achievementID) + " 终点:" +
                     std::to_string(endPos.size()) + " 物品:" + std::to_string(ATelements.size()));
    const size_t n = endPos.size();
    moveNumber.assign(n, 0);
    moveDistance.assign(n, {});
    // Growing keeps the entries already there and starts added ones at 1, toward the mark; the
    // list is never shortened.
    addClick.resize(std::max(addClick.size(), n), 1);
    for (size_t i = 0; i < n; ++i) {
        engine::Node* mark = endPos[i].Get();
        AT_TaskItem* piece = ItemAt(static_cast<int>(i));
        if (!mark || !piece) {
            Log::Error("滑块或终点缺失 成就ID:" + std::to_string(achievementID) +
                       " 序号:" + std::to_string(i));
            continue;
        }
        // With a mark 50 units away and 10 steps, each tap moves the piece 5 units.
        moveDistance[i] =
            (mark->Position() - piece->GetNode()->Position()) / static_cast<float>(moveAllCount);
    }
}

void AT_IssueTask_XMZX_YCL::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* piece = ItemAt(i);
        if (!piece) continue;
        piece->InitControlAndID(this);
        if (::ElementContent* content = piece->ElementContent()) content->SetBoxState(true);
        BindItemClick(i);
    }
}

void AT_IssueTask_XMZX_YCL::ClickAchieveItem(int i) {
    AT_TaskItem* piece = ItemAt(i);
    // An item beyond the last end mark has no step, and indexing the lists with it would run past
    // their end.
    if (!piece || i >= static_cast<int>(moveNumber.size())) {
        Log::Error("滑块没有终点 成就ID:" + std::to_string(achievementID) +
                   " 序号:" + std::to_string(i));
        return;
    }
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    engine::Node* node = piece->GetNode();
    node->SetPosition(node->Position() + moveDistance[i]);
    moveNumber[i] += addClick[i];
    Log::Info(std::to_string(moveNumber[i]) + "：" + std::to_string(i));
    // Turning back on the mark as well as at home keeps every piece between
    // the two, so the mark can always be reached again.
    if (moveNumber[i] == 0 || moveNumber[i] == moveAllCount) {
        moveDistance[i] = -moveDistance[i];
        addClick[i] = -addClick[i];
    }
    if (!AllOnTheirMarks()) return;
    // Taps are shut off before completing, since one more would move a piece off its mark.
    for (int k = 0; k < static_cast<int>(ATelements.size()); ++k)
        if (AT_TaskItem* p = ItemAt(k))
            if (::ElementContent* content = p->ElementContent()) content->SetBoxState(false);
    CompleteTask({0, 0, 0});
}

bool AT_IssueTask_XMZX_YCL::AllOnTheirMarks() const {
    // The empty check matters because all_of is true for an empty list, which would count as
    // solved.
    return !moveNumber.empty() && std::all_of(moveNumber.begin(), moveNumber.end(),
                                              [this](int n) { return n == moveAllCount; });
}

QV_COMPONENT(AT_IssueTask_XMZX_YCL);
