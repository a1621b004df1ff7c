/*
 * Looks up one equipment's chance and judges a summed chance against a draw. Neither function
 * keeps state, so the summing and the drawing are the caller's.
 */
#include "cities/QH/KLYYSChance_QH.h"

namespace klyyschance {

namespace {

// By equipment: the chance under condition 0 and under condition 1.
constexpr float kChance[8][2] = {{0.1f, 0.1f}, {0.2f, 0.3f},  {-0.3f, 0.3f}, {0.2f, 0.2f},
                                 {0.2f, 0.1f}, {-0.2f, 0.2f}, {0.2f, -0.2f}, {-0.3f, 0.2f}};

}  // namespace

float CalculateTheProbability(int choose, int equipIndex) {
    if (equipIndex < 0 || equipIndex >= 8 || choose < 0 || choose > 1) return 0;
    return kChance[equipIndex][choose];
}

bool Succeeds(float successProbability, int draw) {
    if (successProbability <= 0) return false;
    // A sum of 0.5 gives 50: a draw of 50 succeeds, 51 fails.
    return successProbability * 100 >= static_cast<float>(draw);
}

}  // namespace klyyschance
