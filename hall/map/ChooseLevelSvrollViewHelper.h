#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ItemAni.h"

class ChooseLevelsService;
class HallDataAsset;

// The city map's vertical scroll view: lays the tiles out from the bottom
// (city 0 lowest), scrolls to a city, and parts the clouds while the map is
// at its top.
class ChooseLevelSvrollViewHelper : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ChooseLevelSvrollViewHelper>& f);

    // Lays the tiles out, resets the clouds and scrolls to the city entered
    // last. The count is not used: the tiles are the content's children.
    void ChooseScrollViewInit(int showCityCount);
    // Scrolls (0.6 s) so that the city's tile sits mid-screen; city 0 is the
    // bottom of the map, -1 does nothing.
    void Positioning(int curcityID);
    // Positioning, for an unlocked city only (the order window's finger).
    void PositionFingerCity(int cityID);
    // Scrolls to the city unlocked last.
    void FlashScrollViewVlaue();
    // Every tile refreshes its unlock button and affordability.
    void FlashContentSize();
    // The clouds part in the top 15 % of the map and close below it.
    void FlashScrollView(engine::Vec2 value);

    engine::Handle<engine::ScrollView> _ScrollRect;
    int _spadding = 0;
    int _levelModuleheight = 0;
    int _startSpadding = 0;
    engine::Handle<ItemAni> _cloudAni;
    engine::Handle<ChooseLevelsService> _Choose;
    HallDataAsset* _HallData = nullptr;

private:
    void Init();
    engine::UiRect* Content() const;

    bool listening_ = false;
    engine::Tween scroll_;
};
