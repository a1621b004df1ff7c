/*
 * Slides the node along local x and closes the element's box in the same call, without waiting for
 * the slide to end.
 */
#include "level/MoveZhangAi.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "level/ElementContent.h"

void MoveZhangAi::Describe(engine::Fields<MoveZhangAi>& f) {
    f.Method("Z_Move", &MoveZhangAi::Z_Move);
}

void MoveZhangAi::Z_Move() {
    engine::tween::LocalMoveX(GetNode(), kTargetX, kMoveTime);
    if (auto* content = GetComponent<ElementContent>()) content->SetBoxState(false);
}

QV_COMPONENT(MoveZhangAi);
