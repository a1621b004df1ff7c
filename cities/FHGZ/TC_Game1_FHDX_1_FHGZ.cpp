/*
 * Moves the player between the rooms of the first floor and up to the second. Doors and the back
 * control both hand a room swap to FadeMove, which runs it while the mask covers the view and
 * keeps moving_ set until the fade is over; taps on doors, back control and stairs are ignored
 * meanwhile. currentIndex and lastIndex change only inside these swaps. Going up leaves the mask
 * shown, and the second floor's WalkDown has it hidden through HideMask.
 */
#include "cities/FHGZ/TC_Game1_FHDX_1_FHGZ.h"

#include <string>

#include "cities/FHGZ/AT_IssueTask_FHDX_FHGZ.h"
#include "cities/FHGZ/FloorSkip_FHGZ.h"
#include "cities/FHGZ/TC_Game1_FHDX_3_FHGZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

using engine::Log;

namespace {

constexpr const char* kDoorSound = "Audio_OpenDoor_FHGZ";

// Changes the alpha only; showing the mask before the first fade and hiding it after the last is
// up to FadeMove.
engine::Tween FadeMask(engine::Image* mask, float to, float seconds) {
    return engine::tween::To(
               mask, [](engine::Image& m) { return m.Alpha(); },
               [](engine::Image& m, float a) { m.SetAlpha(a); }, to, seconds)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

TC_Game1_FHDX_1_FHGZ::TC_Game1_FHDX_1_FHGZ() {
    skipRules.adKind = kFloorSkipAdKind;
}

void TC_Game1_FHDX_1_FHGZ::Describe(engine::Fields<TC_Game1_FHDX_1_FHGZ>& f) {
    using T = TC_Game1_FHDX_1_FHGZ;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_FHDX_FHGZ", &T::aT_IssueTask_FHDX_FHGZ);
    f.Field("rooms", &T::rooms);
    f.Field("mask", &T::mask);
    f.Field("louti", &T::louti);
    f.Field("book", &T::book);
    f.Field("skipButton", &T::skipButton);
    f.Field("opendoorSprite", &T::opendoorSprite);
    f.Field("doorButtons", &T::doorButtons);
    f.Field("doorRooms", &T::doorRooms);
    f.Method("BackToLastRoom", &T::BackToLastRoom);
    f.Method("Z_ClickOpenDoor", &T::Z_ClickOpenDoor);
    f.Method("OpenChuFa", &T::OpenChuFa);
}

void TC_Game1_FHDX_1_FHGZ::OnCreate() {
    BaseGamePanel::OnCreate();
    for (size_t i = 0; i < doorButtons.size(); ++i) {
        engine::Button* b = doorButtons[i].Get();
        // A button without a matching entry in doorRooms is logged and stays without a handler;
        // the other doors still work.
        if (!b || i >= doorRooms.size()) {
            Log::Error(TypeName() + ": 门" + std::to_string(i) + "没有设置");
            continue;
        }
        // Captured by value, so each button keeps its own room number after the loop.
        const int room = doorRooms[i];
        b->Clicked().Add(engine::Guard(this, [this, room] { OpenNextRoom(room); }));
    }
}

int TC_Game1_FHDX_1_FHGZ::GetLastRoom(int index) {
    // The house's plan: the room each room's door stands in.
    static constexpr int kParent[kRooms] = {0, 0, 0, 0, 1, 1, 2, 2, 2,  3,  3,
                                            3, 4, 4, 4, 6, 6, 7, 9, 11, 11, 19};
    // Apart from room 0, its own parent, each room has a lower-numbered parent, so going back
    // always ends in room 0: the book room 16 leads to 6, 2, 0 and room 21 to 19, 11, 3, 0.
    return index >= 0 && index < kRooms ? kParent[index] : -1;
}

engine::Node* TC_Game1_FHDX_1_FHGZ::Room(int index) const {
    if (index < 0 || index >= static_cast<int>(rooms.size())) return nullptr;
    return rooms[index].Get();
}

void TC_Game1_FHDX_1_FHGZ::SetBookBox(bool on) {
    AT_TaskItem* b = book.Get();
    if (::ElementContent* content = b ? b->ElementContent() : nullptr) content->SetBoxState(on);
}

void TC_Game1_FHDX_1_FHGZ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    engine::Node* skip = skipButton.Get();
    if (skip)
        if (auto* b = skip->GetComponent<engine::Button>()) b->SetInteractable(true);
    AT_IssueTask_FHDX_FHGZ* task = aT_IssueTask_FHDX_FHGZ.Get();
    // With no task set, the skip is offered too.
    if (!task || !task->IsSlotFinished()) OfferSkip(true);
}

void TC_Game1_FHDX_1_FHGZ::FadeMove(std::function<void()> swap, std::function<void()> done) {
    engine::Image* m = mask.Get();
    moving_ = true;
    if (!m) {
        // Without a mask the move is instant.
        swap();
        // Cleared before done runs, as on the faded path, so done already finds the move finished.
        moving_ = false;
        if (done) done();
        return;
    }
    nodesteps::SetShown(m, true);
    // The swap comes at 0.5 s, when the mask is opaque, and the move ends at 1 s, after the fade
    // out.
    FadeMask(m, 1, kFadeSeconds)
        .OnComplete(engine::Guard(this, [this, swap = std::move(swap), done = std::move(done)] {
            swap();
            if (engine::Image* m = mask.Get())
                FadeMask(m, 0, kFadeSeconds).OnComplete(engine::Guard(this, [this, done] {
                    nodesteps::SetShown(mask.Get(), false);
                    moving_ = false;
                    if (done) done();
                }));
        }));
}

void TC_Game1_FHDX_1_FHGZ::OpenNextRoom(int index) {
    // The mask covers the rooms while it fades: a second door tap waits.
    if (moving_) return;
    // The room must be both in the list and in the plan. Checking before the fade leaves the shown
    // room and both indices untouched on a bad number.
    if (!Room(index) || GetLastRoom(index) < 0) {
        Log::Error(TypeName() + ": 没有房间" + std::to_string(index));
        return;
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->PlayLevelAudio(kDoorSound);
    // The book takes no taps during a move; it gets them back only after the fade into its room.
    SetBookBox(false);
    FadeMove(
        [this, index] {
            nodesteps::SetShown(Room(index), true);
            // This is the parent by the plan, not the room shown before, and it is the one hidden
            // below. So a door must lead to a child of the current room: from 2 into 6, room 2 is
            // hidden and lastIndex is 2.
            lastIndex = GetLastRoom(index);
            // Room 0 is its own parent and would otherwise be hidden right after being shown.
            if (lastIndex != index) nodesteps::SetShown(Room(lastIndex), false);
            currentIndex = index;
            if (currentIndex != 0) nodesteps::SetShown(louti.Get(), true);
            if (currentIndex == kBookRoom) nodesteps::SetShown(book.Get(), true);
        },
        [this] {
            if (currentIndex == kBookRoom) SetBookBox(true);
        });
}

void TC_Game1_FHDX_1_FHGZ::BackToLastRoom() {
    // lastIndex is -1 until a first door has been opened.
    if (moving_ || lastIndex < 0 || currentIndex == 0) return;
    SetBookBox(false);
    // No room has the book room as its parent, so going back never arrives there and nothing has
    // to follow the fade.
    FadeMove(
        [this] {
            nodesteps::SetShown(Room(lastIndex), true);
            nodesteps::SetShown(Room(currentIndex), false);
            currentIndex = lastIndex;
            // Must follow the line above, as it looks up the parent of the room just entered: back
            // from 6 to 2, lastIndex becomes 0.
            lastIndex = GetLastRoom(currentIndex);
            if (currentIndex == 0) nodesteps::SetShown(louti.Get(), false);
            if (currentIndex != kBookRoom) nodesteps::SetShown(book.Get(), false);
        },
        {});
}

void TC_Game1_FHDX_1_FHGZ::Z_ClickOpenDoor() {
    if (moving_) return;
    GoUp();
}

void TC_Game1_FHDX_1_FHGZ::GoUp() {
    nodesteps::SetShown(mask.Get(), true);
    AT_IssueTask_FHDX_FHGZ* task = aT_IssueTask_FHDX_FHGZ.Get();
    engine::Handle<AT_IssueTask_FHDX_FHGZ> taskH(task);
    // WalkDown on the second floor switches its own control off when leaving, so the arrival there
    // switches it on again. The task is held by handle and looked up anew when the callback runs.
    fhdx::GoToFloor(*this, 3, [taskH] {
        AT_IssueTask_FHDX_FHGZ* t = taskH.Get();
        auto* up = t ? fhdx::FloorOf<TC_Game1_FHDX_3_FHGZ>(t->tC_Game1_FHDX_3_FHGZ) : nullptr;
        if (up) fhdx::SetTakesTaps(up->walkDownImg.Get(), true);
    });
    HideSkip();
}

void TC_Game1_FHDX_1_FHGZ::HideMask() {
    nodesteps::SetShown(mask.Get(), false);
}

void TC_Game1_FHDX_1_FHGZ::OpenChuFa() {
    if (AT_IssueTask_FHDX_FHGZ* task = aT_IssueTask_FHDX_FHGZ.Get()) task->OpenChuFa();
}

void TC_Game1_FHDX_1_FHGZ::SkipGame() {
    // A paid skip goes up even while a move fades.
    GoUp();
}

QV_COMPONENT(TC_Game1_FHDX_1_FHGZ);
