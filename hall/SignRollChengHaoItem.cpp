/*
 * Shows either the locked or the unlocked node from one flag.
 */
#include "hall/SignRollChengHaoItem.h"

#include "engine/content/ComponentTypes.h"

void SignRollChengHaoItem::SetLock(bool isLock) {
    if (obj_Lock) obj_Lock->SetActive(isLock);
    if (obj_UnLock) obj_UnLock->SetActive(!isLock);
}

QV_COMPONENT(SignRollChengHaoItem);
