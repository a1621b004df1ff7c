#include "guide/CollectElement_Newguide.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"

void CollectElement_Newguide::Describe(engine::Fields<CollectElement_Newguide>& f) {
    f.Base<CollectElement>();
}

void CollectElement_Newguide::ClickCollectElment() {
    // The guide may reach for an item the player has already collected.
    engine::Node* main = MainObj();
    if (!main || !main->ActiveInHierarchy()) return;
    CollectElement::ClickCollectElment();
}

QV_COMPONENT(CollectElement_Newguide);
