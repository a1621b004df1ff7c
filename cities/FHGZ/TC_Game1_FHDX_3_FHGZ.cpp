/*
 * Runs the second floor: tapping the paper charms counts up to kTearsToOpen, which makes the door
 * tappable. The door, or the skip, leads to floor 4 and the walk-down control to floor 1. Each way
 * out is switched off as it is used, and the callback given to GoToFloor readies the floor arrived
 * at. Opening the panel also records it as the task's current floor.
 */
#include "cities/FHGZ/TC_Game1_FHDX_3_FHGZ.h"

#include <string>

#include "cities/FHGZ/AT_IssueTask_FHDX_FHGZ.h"
#include "cities/FHGZ/FloorSkip_FHGZ.h"
#include "cities/FHGZ/TC_Game1_FHDX_1_FHGZ.h"
#include "cities/FHGZ/TC_Game1_FHDX_4_FHGZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kTornAlpha = 0.3f;

}  // namespace

TC_Game1_FHDX_3_FHGZ::TC_Game1_FHDX_3_FHGZ() {
    skipRules.adKind = kFloorSkipAdKind;
}

void TC_Game1_FHDX_3_FHGZ::Describe(engine::Fields<TC_Game1_FHDX_3_FHGZ>& f) {
    using T = TC_Game1_FHDX_3_FHGZ;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_FHDX_FHGZ", &T::aT_IssueTask_FHDX_FHGZ);
    f.Field("images_fuzhi", &T::images_fuzhi);
    f.Field("doorImg", &T::doorImg);
    f.Field("opendoorSprite", &T::opendoorSprite);
    f.Field("walkDownImg", &T::walkDownImg);
    f.Field("skipButton", &T::skipButton);
    f.Method("Z_ClickOpenDoor", &T::Z_ClickOpenDoor);
    f.Method("WalkDown", &T::WalkDown);
    f.Method("OpenChuFa", &T::OpenChuFa);
}

void TC_Game1_FHDX_3_FHGZ::OnCreate() {
    BaseGamePanel::OnCreate();
    for (size_t i = 0; i < images_fuzhi.size(); ++i) {
        engine::Image* img = images_fuzhi[i].Get();
        auto* b = img ? img->GetNode()->GetComponent<engine::Button>() : nullptr;
        // A charm without an image or button is logged and passed over, so it cannot add to the
        // count.
        if (!b) {
            engine::Log::Error(TypeName() + ": 符纸" + std::to_string(i) + "没有设置");
            continue;
        }
        engine::Handle<engine::Image> h(img);
        b->Clicked().Add(engine::Guard(this, [this, h] {
            if (engine::Image* im = h.Get()) Z_ClickFuZhi(im);
        }));
    }
}

void TC_Game1_FHDX_3_FHGZ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    AT_IssueTask_FHDX_FHGZ* task = aT_IssueTask_FHDX_FHGZ.Get();
    if (task) task->currentIndex = kGameID;
    engine::Node* skip = skipButton.Get();
    if (skip)
        if (auto* b = skip->GetComponent<engine::Button>()) b->SetInteractable(true);
    if (!task || !task->IsSlotFinished()) OfferSkip(true);
}

void TC_Game1_FHDX_3_FHGZ::Z_ClickFuZhi(engine::Image* img) {
    if (!img) return;
    img->SetAlpha(kTornAlpha);
    rightTimes += 1;
    // The steps below run on exactly the tap that brings the count to kTearsToOpen; earlier taps
    // only fade the charm.
    if (rightTimes != kTearsToOpen) return;
    for (auto& t : images_fuzhi) fhdx::SetTakesTaps(t.Get(), false);
    // Without a door image the charms are still switched off and the skip still hidden; without a
    // sprite the door keeps its picture but takes taps.
    if (engine::Image* door = doorImg.Get()) {
        fhdx::SetTakesTaps(door, true);
        if (opendoorSprite) door->SetSprite(opendoorSprite);
    }
    HideSkip();
}

void TC_Game1_FHDX_3_FHGZ::Z_ClickOpenDoor() {
    // Both ways are closed before the move starts, so a second tap cannot send the player to
    // another floor meanwhile.
    fhdx::SetTakesTaps(doorImg.Get(), false);
    fhdx::SetTakesTaps(walkDownImg.Get(), false);
    engine::Handle<AT_IssueTask_FHDX_FHGZ> taskH(aT_IssueTask_FHDX_FHGZ.Get());
    fhdx::GoToFloor(*this, 4, [taskH] {
        AT_IssueTask_FHDX_FHGZ* t = taskH.Get();
        auto* up = t ? fhdx::FloorOf<TC_Game1_FHDX_4_FHGZ>(t->gamePanel) : nullptr;
        if (up) fhdx::SetTakesTaps(up->walkDownImg.Get(), true);
    });
    HideSkip();
}

void TC_Game1_FHDX_3_FHGZ::WalkDown() {
    // Only the used control is switched off; the door keeps its state, open or not. GoUp on the
    // first floor switches this control on again.
    fhdx::SetTakesTaps(walkDownImg.Get(), false);
    engine::Handle<AT_IssueTask_FHDX_FHGZ> taskH(aT_IssueTask_FHDX_FHGZ.Get());
    fhdx::GoToFloor(*this, 1, [taskH] {
        AT_IssueTask_FHDX_FHGZ* t = taskH.Get();
        auto* down = t ? fhdx::FloorOf<TC_Game1_FHDX_1_FHGZ>(t->tC_Game1_FHDX_1_FHGZ) : nullptr;
        // Takes away the mask that GoUp left over the first floor.
        if (down) down->HideMask();
    });
}

void TC_Game1_FHDX_3_FHGZ::ReopenWays() {
    // Undoes the two switches made by Z_ClickOpenDoor. It does not look at rightTimes, so it fits
    // only a floor whose door was already passed.
    fhdx::SetTakesTaps(doorImg.Get(), true);
    fhdx::SetTakesTaps(walkDownImg.Get(), true);
}

void TC_Game1_FHDX_3_FHGZ::OpenChuFa() {
    if (AT_IssueTask_FHDX_FHGZ* task = aT_IssueTask_FHDX_FHGZ.Get()) task->OpenChuFa();
}

void TC_Game1_FHDX_3_FHGZ::SkipGame() {
    // Takes the door's path whatever the count of charms, so both ways up switch off the same
    // controls.
    Z_ClickOpenDoor();
}

QV_COMPONENT(TC_Game1_FHDX_3_FHGZ);
