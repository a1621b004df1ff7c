#pragma once

// The floors' skip is an ad of its own kind, labelled 0.
inline constexpr int kFloorSkipAdKind = 13;
