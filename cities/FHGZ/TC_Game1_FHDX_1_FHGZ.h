#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskItem.h"

class AT_IssueTask_FHDX_FHGZ;

// The house's first floor (gameID 1): 22 rooms behind doors, each door
// opening a room whose parent is the room it stands in (GetLastRoom); the
// stairs' back control returns to the parent. Room 16 holds the book, an
// item of the house task. A mask fades over each move. The stair door (or
// the skip, ad kind 13) leads up to the second floor.
//
// Layout: doorButtons[i] opens room doorRooms[i] (OpenNextRoom).
class TC_Game1_FHDX_1_FHGZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_FHDX_1_FHGZ>& f);

    TC_Game1_FHDX_1_FHGZ();

    static constexpr int kRooms = 22;
    static constexpr int kBookRoom = 16;
    static constexpr float kFadeSeconds = 0.5f;

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;

    // Through a door into room `index` (a child of the room shown).
    void OpenNextRoom(int index);
    // The back control: to the parent room; nothing in room 0.
    void BackToLastRoom();
    // The parent of room `index`: 0 for rooms 0 to 3, -1 for no room.
    static int GetLastRoom(int index);
    // Up the stairs to the second floor; the mask stays until the player
    // walks down again.
    void Z_ClickOpenDoor();
    void OpenChuFa();
    // Up at once, by the floor's paid skip (an ad of kind 13 labelled 0).
    void SkipGame() override;
    // The mask hidden (the second floor's walk-down, once this floor shows).
    void HideMask();
    // A move between rooms is fading.
    bool IsMoving() const { return moving_; }

    engine::Handle<AT_IssueTask_FHDX_FHGZ> aT_IssueTask_FHDX_FHGZ;
    std::vector<engine::Handle<engine::Node>> rooms;  // index = room number
    engine::Handle<engine::Image> mask;
    engine::Handle<engine::Node> louti;
    engine::Handle<AT_TaskItem> book;
    engine::Handle<engine::Node> skipButton;
    engine::SpritePtr opendoorSprite;  // authored, not used by this floor
    std::vector<engine::Handle<engine::Button>> doorButtons;
    std::vector<int> doorRooms;
    int lastIndex = -1;    // the room the back control returns to
    int currentIndex = 0;  // the room shown

protected:
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    int SkipAdvID() const override { return 0; }

private:
    engine::Node* Room(int index) const;
    void GoUp();
    void SetBookBox(bool on);
    // Shows the mask, fades it in, runs `swap` and fades it out again;
    // `done` runs once it is hidden.
    void FadeMove(std::function<void()> swap, std::function<void()> done);

    bool moving_ = false;
};
