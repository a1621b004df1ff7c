/*
 * Shows either the locked or the unlocked node of a badge, switching both in one call so that they
 * stay opposite.
 */
#include "hall/signin/SignRollChengHaoItem.h"

#include "engine/content/ComponentTypes.h"

void SignRollChengHaoItem::Describe(engine::Fields<SignRollChengHaoItem>& f) {
    f.Field("obj_Lock", &SignRollChengHaoItem::obj_Lock);
    f.Field("obj_UnLock", &SignRollChengHaoItem::obj_UnLock);
}

void SignRollChengHaoItem::SetLock(bool isLock) {
    if (obj_Lock) obj_Lock->SetActive(isLock);
    if (obj_UnLock) obj_UnLock->SetActive(!isLock);
}

QV_COMPONENT(SignRollChengHaoItem);
