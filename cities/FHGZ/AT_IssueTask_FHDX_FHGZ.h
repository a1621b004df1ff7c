#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

namespace engine {
class Image;
}
class BaseGamePanel;

// The offerings of the three-floor house (slot 7). Its house element opens
// the floor the player reached last (gameID currentIndex: 1, 3 or 4); each
// offering found is set out in place on the top floor (gongpin, by item
// index), where the giver stands. From the completion to the taking of the
// souvenir the top floor cannot be closed (a souvenir the bar refuses keeps
// it shut). The floors reach each other through the task's handles.
class AT_IssueTask_FHDX_FHGZ : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_FHDX_FHGZ>& f);

    static constexpr int kSlot = 7;

    AT_IssueTask_FHDX_FHGZ();

    void OnStart() override;

    // The house element takes taps again (each floor's leave control).
    void OpenChuFa();
    // The slot's souvenir was taken before this visit.
    bool IsSlotFinished() const;
    // Shows every offering that is hidden.
    void ShowAllGongpin();

    engine::Handle<::ElementContent> elementContent;
    int currentIndex = 1;  // the gameID the house opens
    std::vector<engine::Handle<engine::Node>> gongpin;
    engine::Handle<BaseGamePanel> tC_Game1_FHDX_1_FHGZ;
    engine::Handle<BaseGamePanel> tC_Game1_FHDX_3_FHGZ;
    // The top floor: gamePanel.

protected:
    // Sets the offering of the found item out.
    void OnItemCounted(AT_TaskItem& item, int clickItemIndex) override;

private:
    void OpenHouse();
};

// Steps the house's floors share.
namespace fhdx {

// A floor as its own type (null when unset or another panel).
template <class Floor>
Floor* FloorOf(const engine::Handle<BaseGamePanel>& floor) {
    return dynamic_cast<Floor*>(floor.Get());
}

// A control that takes taps (its image is a raycast target and its button,
// if any, can be pressed) or does not.
void SetTakesTaps(engine::Image* control, bool on);
// Closes `from`, opens panel `gameID` 0.35 s later and runs `arrived` 0.35 s
// after that (both while `from` lives).
void GoToFloor(BaseGamePanel& from, int gameID, std::function<void()> arrived);

}  // namespace fhdx
