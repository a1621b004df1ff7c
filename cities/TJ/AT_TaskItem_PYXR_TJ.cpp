/*
 * Registers the item's bubble parts for the scene and, at start, runs the base chat start before
 * setting every bubble to kStartScale.
 */
#include "cities/TJ/AT_TaskItem_PYXR_TJ.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_PYXR_TJ::Describe(engine::Fields<AT_TaskItem_PYXR_TJ>& f) {
    using T = AT_TaskItem_PYXR_TJ;
    f.Base<SpeakingItem_TJ>();
    f.Field("paopao", &T::paopao);
    f.Field("paopaoNums", &T::paopaoNums);
    f.Field("paopaoBtn", &T::paopaoBtn);
}

void AT_TaskItem_PYXR_TJ::OnStart() {
    SpeakingItem_TJ::OnStart();
    bubbles_.SetAll(kStartScale);
}

QV_COMPONENT(AT_TaskItem_PYXR_TJ);
