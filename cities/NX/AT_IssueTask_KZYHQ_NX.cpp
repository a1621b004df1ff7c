/*
 * Runs a placing puzzle inside a panel, where taps on items and taps on desks work together.
 * ClickAchieveItem keeps at most one item selected, and Z_ClickDesk moves that selection onto a
 * desk, closes the desk to taps and counts the placement. When the count reaches six, the recorded
 * placements are judged and the win or fail flow starts, which ends the task through a callback.
 * InitATItem must run before the first desk tap, as it fills the node table and opens the desks.
 */
#include "cities/NX/AT_IssueTask_KZYHQ_NX.h"

#include "cities/NX/NXSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_KZYHQ_NX::Describe(engine::Fields<AT_IssueTask_KZYHQ_NX>& f) {
    using T = AT_IssueTask_KZYHQ_NX;
    f.Base<AT_PanelGameTask>();
    f.Field("elementContent", &T::elementContent);
    f.Field("tC_Game2_KZYHQ_NX", &T::gamePanel);
    f.Field("chatElement", &T::chatElement);
    f.Field("ATItemObj_Down", &T::ATItemObj_Down);
    f.Field("desks", &T::desks);
}

AT_IssueTask_KZYHQ_NX::AT_IssueTask_KZYHQ_NX() {
    hidesCloseWhileLocked = true;
}

bool AT_IssueTask_KZYHQ_NX::Right(const std::array<int, kDesks>& placed) {
    // Meaningful only once all desks are filled, as unfilled entries are 0. For example 0, 1, 2,
    // 3, 5, 4 fails at d = 4, which holds item 5.
    for (int d = 0; d < kDesks; ++d)
        if (placed[d] != d) return false;
    return true;
}

void AT_IssueTask_KZYHQ_NX::OnStart() {
    AT_PanelGameTask::OnStart();
    static const engine::Action open = engine::Action::From([] { nxsteps::OpenPanel(kGameID); });
    if (::ElementContent* entry = elementContent.Get())
        entry->SetL_ClickAction(open);
    else
        engine::Log::Error("AT_IssueTask_KZYHQ_NX: 没有设置桌子入口");
    for (int d = 0; d < static_cast<int>(desks.size()); ++d) {
        engine::Image* desk = desks[d].Get();
        auto* button = desk ? desk->GetNode()->GetComponent<engine::Button>() : nullptr;
        // d is captured by value, so each button keeps its own desk number after the loop has
        // moved on.
        if (button)
            button->ReplaceClickListeners(engine::Guard(this, [this, d] { Z_ClickDesk(d); }));
    }
}

void AT_IssueTask_KZYHQ_NX::InitATItem() {
    AT_PanelGameTask::InitATItem();
    // A wrong count is only logged; table entries for which no node is found stay empty.
    if (ATItemObj_Down.size() != kDesks * kDesks)
        engine::Log::Error("AT_IssueTask_KZYHQ_NX: 桌上物品图应为36个");
    // Turns the flat list into a table by desk and item: desk 2 with item 3 is entry 2 * 6 + 3 =
    // 15.
    for (int d = 0; d < kDesks; ++d)
        for (int i = 0; i < kDesks; ++i)
            if (engine::Node* n = nodesteps::At(ATItemObj_Down, d * kDesks + i))
                _ATItemObj_Down[d][i] = n;
    for (const auto& h : desks)
        if (engine::Image* desk = h.Get()) desk->SetRaycastTarget(true);
    PXUtils::TimeTween(
        3.5f, {},
        engine::Guard(this,
                      [this] { nxsteps::Speak(chatElement.Get(), nxsteps::Text(kHintText), 1); }))
        .SetTarget(this);
}

void AT_IssueTask_KZYHQ_NX::Deselect(int i) {
    // Acts only on a selected item; otherwise the division below would shrink an item that was
    // never enlarged.
    if (i < 0 || i >= kDesks || !isSelect[i]) return;
    isSelect[i] = false;
    if (AT_TaskItem* item = ItemAt(i)) {
        engine::Vec3 s = item->GetNode()->LocalScale();
        item->GetNode()->SetLocalScale({s.x / kGrow, s.y / kGrow, s.z / kGrow});
    }
}

void AT_IssueTask_KZYHQ_NX::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    // Items past the sixth have no place in isSelect or on the desks.
    if (!item || i >= kDesks) return;
    item->ClickChat();
    for (int other = 0; other < kDesks; ++other)
        if (other != i) Deselect(other);
    // A second tap on the selected item keeps it selected and must not enlarge it again.
    if (isSelect[i]) return;
    isSelect[i] = true;
    engine::Vec3 s = item->GetNode()->LocalScale();
    item->GetNode()->SetLocalScale({s.x * kGrow, s.y * kGrow, s.z * kGrow});
    lastClickIndex = i;
}

void AT_IssueTask_KZYHQ_NX::Z_ClickDesk(int d) {
    if (lastClickIndex < 0 || d < 0 || d >= kDesks || IsTaskOver()) return;
    // A desk takes taps from the grant until it holds an item.
    if (engine::Image* desk = nodesteps::At(desks, d); desk && !desk->RaycastTarget()) return;
    const int i = lastClickIndex;
    // lastClickIndex still names the item after it is placed, so this flag is what stops a second
    // desk from taking the same item.
    if (!isSelect[i]) return;
    AT_TaskItem* item = ItemAt(i);
    ++clickCount;
    checkIndex[d] = i;
    // Clears the selection and brings the item back to its normal size before it moves up.
    Deselect(i);
    nxsteps::PlayFindSound();
    if (item) {
        if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
        nxsteps::ReportCount(*this);
        item->TaskMoveUp({0, 0, 0}, false, nullptr);
        if (isEleShowEffect) item->ShowEffect();
    }
    // Closes the desk for good, so each placement fills another desk and the sixth one means that
    // all are filled.
    if (engine::Image* desk = nodesteps::At(desks, d)) desk->SetRaycastTarget(false);
    PXUtils::Show(_ATItemObj_Down[d][i].Get());
    if (clickCount != kDesks) return;
    if (Right(checkIndex)) {
        // The task completes only when the win flow calls back, not at the sixth tap.
        panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                                CompleteTask({0, 0, 0});
                            }));
        return;
    }
    ShowPanelFail(kFailText, achievementID, engine::Guard(this, [this] { TaskManualFail(); }));
}

void AT_IssueTask_KZYHQ_NX::CompleteTask(engine::Vec3 position) {
    // Tested before the base call, so a repeated call neither ends the task twice nor says the
    // closing line again.
    if (IsTaskOver()) return;
    AT_PanelGameTask::CompleteTask(position);
    if (ChatElement* person = chatElement.Get())
        person->Init_Chat(0, true, nxsteps::Text(kEndText));
}

void AT_IssueTask_KZYHQ_NX::TaskManualFail() {
    if (IsTaskOver()) return;
    AT_PanelGameTask::TaskManualFail();
    if (ChatElement* person = chatElement.Get())
        person->Init_Chat(0, true, nxsteps::Text(kEndText));
}

QV_COMPONENT(AT_IssueTask_KZYHQ_NX);
