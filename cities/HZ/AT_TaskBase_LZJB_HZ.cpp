/*
 * Holds back the taps on its items until two scene events have arrived, then counts the finds up
 * to the souvenir. The events and the item set-up may come in either order, since both look at
 * arriveCount.
 */
#include "cities/HZ/AT_TaskBase_LZJB_HZ.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/audio/AudioSourceManager.h"

void AT_TaskBase_LZJB_HZ::Describe(engine::Fields<AT_TaskBase_LZJB_HZ>& f) {
    f.Base<AT_TaskBase>();
    f.Method("Z_OnComplete", &AT_TaskBase_LZJB_HZ::Z_OnComplete);
}

void AT_TaskBase_LZJB_HZ::InitATItem() {
    // As the base, but the colliders wait for the scene's two events.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = TakeItem(i);
        if (!item) continue;
        // With both events already in, the items can be tapped straight away.
        if (::ElementContent* c = item->ElementContent()) c->SetBoxState(arriveCount >= 2);
        BindItemClick(i);
    }
}

void AT_TaskBase_LZJB_HZ::Z_OnComplete() {
    // Only the second event acts. A third must not switch the collider of an item already taken
    // back on.
    if (++arriveCount != 2) return;
    for (int i = 0; i < 2; ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* c = item->ElementContent()) c->SetBoxState(true);
}

void AT_TaskBase_LZJB_HZ::ClickAchieveItem(int clickItemIndex) {
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // Off before the flight, so one item can't count twice.
    if (::ElementContent* c = item->ElementContent()) c->SetBoxState(false);
    item->TaskMoveUp({0, 0, 0}, false, nullptr);
    item->ShowEffect();
    if (++clickCount == 2)
        if (AT_CollectElement* sou = finishElement.Get()) sou->Show();
}

QV_COMPONENT(AT_TaskBase_LZJB_HZ);
