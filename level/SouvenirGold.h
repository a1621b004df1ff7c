#pragma once

// What taking a souvenir pays, worked out in one place so that the bar, the
// souvenir pop-up and the settlement tiles agree on every amount.
namespace SouvenirGold {

constexpr int kMaxSouvenirGold = 1000000;

// The configured cost held to 0..1,000,000: what the bar credits.
int Paid(int cost);
// The VIP's extra share of souvenir gold (0 for a player who is not VIP).
float VipShare();
// The extra gold a VIP gets on top of `paid`: the share of it, rounded down,
// held to 0..1,000,000 whatever the configured share.
int VipExtra(int paid);
// Everything a taken souvenir of this cost brings: Paid plus VipExtra.
int Total(int cost);

}  // namespace SouvenirGold
