#pragma once

#include "engine/content/FieldKinds.h"
#include "foundation/MonoSingleton.h"

// The state of a delegation run: the hall's delegation board sets it before
// a city loads, the city level plays in find mode and pays per found target,
// and the hall reads it again on return. It lives on the game root so that it
// survives those scene changes; none of it is saved, so after a restart no
// run is under way.
class DeleationFindMgr : public MonoSingleton<DeleationFindMgr> {
public:
    static void Describe(engine::Fields<DeleationFindMgr>& f);

    // Both prices from the delegation table at the player's souvenir count.
    void InitPrice();
    // Starts a run of that grade (0 easy, anything else hard).
    void SetNowUnitPrice(int grade);
    int GetNowUnityPrice() const { return nowUnitPrice; }
    bool GetNowGrade() const { return isDifficultyGrade; }
    int GetPrice(int grade) const { return grade != 0 ? difficultyPrice : simpleUnitPrice; }

    bool _isFindMode = false;  // a delegation run is under way
    int nowUnitPrice = 0;      // gold per found target of the run
    bool isDifficultyGrade = false;
    int simpleUnitPrice = 0;
    int difficultyPrice = 0;
};
