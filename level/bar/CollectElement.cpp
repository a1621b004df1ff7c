/*
 * Wires a hidden item's tap and hands the item to the collection bar. The wiring happens at
 * creation when isAutoInit is set, otherwise when SetCollectItemShow reveals the place. On a tap
 * the bar decides whether the item is taken, and only then do the sound and the switching off of
 * further taps follow.
 */
#include "level/bar/CollectElement.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"

void CollectElement::Describe(engine::Fields<CollectElement>& f) {
    f.Base<IElmement>();
    f.Field("collectItemSpecialID", &CollectElement::collectItemSpecialID);
    f.Field("collectItemCount", &CollectElement::collectItemCount);
    f.Field("isAutoInit", &CollectElement::isAutoInit);
}

void CollectElement::OnCreate() {
    IElmement::OnCreate();
    if (isAutoInit) Init_CollectItem();
}

void CollectElement::Init_CollectItem() {
    if (::ElementContent* content = ElementContent())
        content->SetL_ClickAction(engine::Action::Bind(this, &CollectElement::ClickCollectElment));
}

void CollectElement::SetCollectItemShow(int itemCount) {
    // The quantity is stored before the tap is wired, because the bar reads collectItemCount from
    // this element when it takes the item.
    collectItemCount = itemCount;
    PXUtils::Show(GetNode());
    Init_CollectItem();
}

void CollectElement::ClickCollectElment() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    PassCollectBox* bar = level ? level->CollectBox() : nullptr;
    if (!bar) {
        engine::Log::Error("CollectElement: 没有收集栏 " + GetNode()->Name());
        return;
    }
    // The bar hides the item when it takes it; the flying picture replaces it.
    const bool taken = bar->ClickCollectModel(this, engine::Guard(this, [this] {
                                                  if (engine::Node* main = MainObj())
                                                      PXUtils::Hide(main);
                                              }));
    // A refusal, for example from a full bar, leaves the item visible and still tappable, so the
    // player can try again later.
    if (!taken) return;
    AudioSourceManager::Instance()->PlayAduioSpecialEffect();
    if (::ElementContent* content = ElementContent()) content->SetClickState(false);
}

QV_COMPONENT(CollectElement);
