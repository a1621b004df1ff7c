#pragma once

// The equipment choice's chances: round r offers equipment 2r and 2r + 1,
// each adding or taking a chance under the round's condition (0 or 1); the
// four picks are summed in floats and one draw of 1-100 decides.
namespace klyyschance {

inline constexpr int kRounds = 4;

// The chance that equipment `equipIndex` (0-7) adds under condition
// `choose`; any other index or condition gives 0.
float CalculateTheProbability(int choose, int equipIndex);
// Success when the sum is above 0 and sum × 100 reaches the draw (1-100);
// a sum of 0 or less fails without a draw.
bool Succeeds(float successProbability, int draw);

}  // namespace klyyschance
