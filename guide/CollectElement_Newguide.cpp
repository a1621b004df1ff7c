#include "guide/CollectElement_Newguide.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"

void CollectElement_Newguide::ClickCollectElment() {
    engine::Node* main = MainObj();
    if (!GetNode()->ActiveInHierarchy() || (main && !main->ActiveInHierarchy())) return;
    CollectElement::ClickCollectElment();
}

QV_COMPONENT(CollectElement_Newguide);
