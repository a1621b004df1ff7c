#pragma once

// Reward type codes of a gift code, as the gift-code server sends them.
class GameResourceType {
public:
    static constexpr int FREEADCARD = 0;
    static constexpr int GOLD = 1;
    static constexpr int PHYSICAL = 2;
    static constexpr int FINDCOUNT = 3;
    static constexpr int ADDTIMECOUNT = 4;
    static constexpr int ADDDELEGETCOUNT = 5;
    static constexpr int ADDPURCHPERSONCOUNT = 6;

    static constexpr bool IsKnown(int code) {
        return code >= FREEADCARD && code <= ADDPURCHPERSONCOUNT;
    }
};
