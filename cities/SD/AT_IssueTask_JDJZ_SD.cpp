/*
 * Gives the shared panel opener its parts for the box order, and adds one step at the end of the
 * task: the boxes stop taking taps.
 */
#include "cities/SD/AT_IssueTask_JDJZ_SD.h"

#include "cities/SD/TC_Game0_JDJZ_SD.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_JDJZ_SD::Describe(engine::Fields<AT_IssueTask_JDJZ_SD>& f) {
    using T = AT_IssueTask_JDJZ_SD;
    f.Base<AT_PanelOpenerTask_SD>();
    f.Field("elementContent", &T::elementContent);
    f.Field("boxs", &T::boxs);
    f.Field("tC_Game0_JDJZ_SD", &T::tC_Game0_JDJZ_SD);
}

engine::BoxCollider2D* AT_IssueTask_JDJZ_SD::OpenerBox() const {
    ElementContent* e = elementContent.Get();
    // The opener's box belongs to another element, so it is null while that handle is empty.
    return e ? e->Box2D() : nullptr;
}

BaseGamePanel* AT_IssueTask_JDJZ_SD::Panel() const {
    return tC_Game0_JDJZ_SD.Get();
}

void AT_IssueTask_JDJZ_SD::TaskEnd() {
    AT_PanelOpenerTask_SD::TaskEnd();
    // Empty handles in the list are skipped.
    for (const auto& b : boxs)
        if (ElementContent* box = b.Get()) box->SetBoxState(false);
}

QV_COMPONENT(AT_IssueTask_JDJZ_SD);
