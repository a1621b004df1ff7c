/*
 * Sets a marker's day text and lights its overlay by growing it from zero scale. InitDayIcon
 * prepares the marker, and the two state setters light it later.
 */
#include "hall/signin/DayIconItem.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"

void DayIconItem::Describe(engine::Fields<DayIconItem>& f) {
    f.Field("txt_Days", &DayIconItem::txt_Days);
    f.Field("obj_Lit", &DayIconItem::obj_Lit);
    f.Field("obj_Effect", &DayIconItem::obj_Effect);
}

void DayIconItem::InitDayIcon(const std::string& text, bool isLock) {
    for (const auto& t : txt_Days)
        if (t) t->SetText(text);
    // Zero scale hides the overlay and gives SetNormalState something to grow from; an unlocked
    // marker keeps its scale.
    if (obj_Lit && isLock) obj_Lit->SetLocalScale({0, 0, 0});
    if (obj_Effect) obj_Effect->SetActive(false);
}

void DayIconItem::SetCanGetState() {
    SetNormalState();
    if (obj_Effect) obj_Effect->SetActive(true);
}

void DayIconItem::SetNormalState() {
    engine::tween::OptionalScaleTo(obj_Lit.Get(), 1, kLightTime);
}

QV_COMPONENT(DayIconItem);
