/*
 * Opens a room's panel from a tap on the door and swaps the door's two pictures. Most rooms open
 * their panel on each tap while a timed tween turns the door open and closed again; the last room
 * spends its first tap on the door alone.
 */
#include "cities/TWG/AT_ClickDoor13_TWG.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"

void AT_ClickDoor13_TWG::Describe(engine::Fields<AT_ClickDoor13_TWG>& f) {
    using T = AT_ClickDoor13_TWG;
    f.Field("door", &T::door);
    f.Field("closeDoor", &T::closeDoor);
    f.Field("openIndex", &T::openIndex);
    f.Field("count", &T::count);
    f.Method("ClickDoor", &T::ClickDoor);
}

// Keeps the two pictures in opposite states; either one may be unset.
void AT_ClickDoor13_TWG::SetOpen(bool open) {
    if (engine::Node* n = closeDoor.Get()) n->SetActive(!open);
    if (engine::Node* n = door.Get()) n->SetActive(open);
}

void AT_ClickDoor13_TWG::ClickDoor() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (openIndex == kLastRoom) {
        // count goes from 0 to 1 on the first tap and is not set back here, so later taps go
        // straight to the panel and the door stays open.
        if (count == 0) {
            SetOpen(true);
            count = 1;
            return;
        }
        if (level) level->Click_OpenGamePanel(openIndex);
        return;
    }
    PXUtils::TimeTween(kOpenSeconds, engine::Guard(this, [this] { SetOpen(true); }),
                       engine::Guard(this, [this] { SetOpen(false); }))
        .SetTarget(this);
    // Asked for right after the tween is created, without waiting for the door to close.
    if (level) level->Click_OpenGamePanel(openIndex);
}

QV_COMPONENT(AT_ClickDoor13_TWG);
