/*
 * Links a house on the map to its floor panels and sets out an offering for each item found. The
 * house opens whichever panel currentIndex names and stops taking taps until OpenChuFa turns it on
 * again. OnItemCounted shows the offering with the item's index. The fhdx helpers let the floors
 * switch their controls and hand over to one another through two chained timers.
 */
#include "cities/FHGZ/AT_IssueTask_FHDX_FHGZ.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

using engine::Log;

void AT_IssueTask_FHDX_FHGZ::Describe(engine::Fields<AT_IssueTask_FHDX_FHGZ>& f) {
    using T = AT_IssueTask_FHDX_FHGZ;
    f.Base<AT_PanelGameTask>();
    f.Field("elementContent", &T::elementContent);
    f.Field("currentIndex", &T::currentIndex);
    f.Field("gongpin", &T::gongpin);
    f.Field("tC_Game1_FHDX_1_FHGZ", &T::tC_Game1_FHDX_1_FHGZ);
    f.Field("tC_Game1_FHDX_3_FHGZ", &T::tC_Game1_FHDX_3_FHGZ);
    // The top floor fills the inherited gamePanel, so it needs no handle of its own in this class.
    f.Field("tC_Game1_FHDX_4_FHGZ", &T::gamePanel);
}

AT_IssueTask_FHDX_FHGZ::AT_IssueTask_FHDX_FHGZ() {
    refusedSouvenir = RefusedSouvenir::Holds;
}

void AT_IssueTask_FHDX_FHGZ::OnStart() {
    AT_PanelGameTask::OnStart();
    ::ElementContent* house = elementContent.Get();
    if (!house) {
        Log::Error("AT_IssueTask_FHDX_FHGZ: 没有设置房子元素");
        return;
    }
    house->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_FHDX_FHGZ::OpenHouse));
}

void AT_IssueTask_FHDX_FHGZ::OpenHouse() {
    // Taps go off before the panel opens, so the house cannot be tapped again behind it. OpenChuFa
    // is the counterpart that must follow on leaving.
    if (::ElementContent* house = elementContent.Get()) house->SetBoxState(false);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(currentIndex);
}

void AT_IssueTask_FHDX_FHGZ::OpenChuFa() {
    if (::ElementContent* house = elementContent.Get()) house->SetBoxState(true);
}

bool AT_IssueTask_FHDX_FHGZ::IsSlotFinished() const {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // With no level, or an index outside the flags, the slot counts as not finished.
    if (!level) return false;
    const std::vector<bool>& flags = level->GetATAchieveIsCompleteInfo();
    return achievementID >= 0 && achievementID < static_cast<int>(flags.size()) &&
           flags[achievementID];
}

void AT_IssueTask_FHDX_FHGZ::ShowAllGongpin() {
    for (auto& g : gongpin) nodesteps::SetShown(g.Get(), true);
}

void AT_IssueTask_FHDX_FHGZ::OnItemCounted(AT_TaskItem& item, int clickItemIndex) {
    AT_PanelGameTask::OnItemCounted(item, clickItemIndex);
    // An item index without an offering is only logged; the base class has already handled the
    // find by then.
    engine::Node* offering =
        clickItemIndex >= 0 && clickItemIndex < static_cast<int>(gongpin.size())
            ? gongpin[clickItemIndex].Get()
            : nullptr;
    if (offering)
        nodesteps::SetShown(offering, true);
    else
        Log::Error("AT_IssueTask_FHDX_FHGZ: 没有供品" + std::to_string(clickItemIndex));
}

namespace fhdx {

// Both switches move together: a disabled button whose image still caught raycasts could go on
// blocking what lies behind it.
void SetTakesTaps(engine::Image* control, bool on) {
    if (!control) return;
    control->SetRaycastTarget(on);
    if (auto* button = control->GetNode()->GetComponent<engine::Button>())
        button->SetInteractable(on);
}

void GoToFloor(BaseGamePanel& from, int gameID, std::function<void()> arrived) {
    from.CloseWindow();
    PXUtils::TimeTween(
        BaseGamePanel::kPopSeconds, {},
        engine::Guard(
            &from,
            [&from, gameID, arrived = std::move(arrived)] {
                if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                    level->Click_OpenGamePanel(gameID);
                // Started inside the first timer, so the waits add up: with 0.35 s each, arrived
                // runs about 0.7 s after the close. It runs even when no level was there to open
                // the panel.
                PXUtils::TimeTween(BaseGamePanel::kPopSeconds, {}, arrived).SetTarget(&from);
            }))
        .SetTarget(&from);
}

}  // namespace fhdx

QV_COMPONENT(AT_IssueTask_FHDX_FHGZ);
