#pragma once

#include <vector>

#include "cities/HZ/SecondWindow_HZ.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class TC_Game4_4_SCBGL_HZ;

// Stage 4's window: four differences, each ringed when tapped (its tap
// areas then take no more taps); the fourth found wins the stage. Found
// differences stay found over closings.
class TC_Game4_4_SecondTc_SCBGL_HZ : public SecondWindow_HZ {
public:
    static void Describe(engine::Fields<TC_Game4_4_SecondTc_SCBGL_HZ>& f);

    static constexpr int kDifferences = 4;

    void Z_ClickDifferentPointZero();
    void Z_ClickDifferentPointOne();
    void Z_ClickDifferentPointTwo();
    void Z_ClickDifferentPointThree();

    engine::Handle<TC_Game4_4_SCBGL_HZ> tC_Game4_4_SCBGL_HZ;
    std::vector<engine::Handle<engine::Image>> guangxiao;
    std::vector<engine::Handle<engine::Image>> buttonImgZero;
    std::vector<engine::Handle<engine::Image>> buttonImgOne;
    std::vector<engine::Handle<engine::Image>> buttonImgTwo;
    std::vector<engine::Handle<engine::Image>> buttonImgThree;
    int progress = 0;

private:
    // The areas off, ring firstRing + k on area k, and the progress up.
    void Found(const std::vector<engine::Handle<engine::Image>>& areas, int firstRing);
};
