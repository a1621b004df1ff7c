#pragma once

#include "engine/content/FieldKinds.h"
#include "foundation/MonoSingleton.h"

// The state of a delegation run, read by a city level: whether the level
// plays in find mode, the gold per found target and the grade. Least form
// for now: the fields and their readers; setting the price from the
// delegation table comes with delegations.
class DeleationFindMgr : public MonoSingleton<DeleationFindMgr> {
public:
    static void Describe(engine::Fields<DeleationFindMgr>& f) {
        f.Field("_isFindMode", &DeleationFindMgr::_isFindMode);
        f.Field("nowUnitPrice", &DeleationFindMgr::nowUnitPrice);
        f.Field("isDifficultyGrade", &DeleationFindMgr::isDifficultyGrade);
    }

    int GetNowUnityPrice() const { return nowUnitPrice; }
    bool GetNowGrade() const { return isDifficultyGrade; }

    bool _isFindMode = false;
    int nowUnitPrice = 0;
    bool isDifficultyGrade = false;
};
