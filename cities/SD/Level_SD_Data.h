#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/BaseCFG.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// One maze row: a wall code per cell, index = column (0 the left one). A
// code says towards which sides the marker may not leave the cell.
class YYHSCFG_SD {
public:
    static void Describe(engine::Fields<YYHSCFG_SD>& f);

    std::vector<int> state;
};

// The maze: one record per row, index = row (0 the bottom one).
class Level_YYHS_SD : public BaseCFG {
public:
    static void Describe(engine::Fields<Level_YYHS_SD>& f);

    static constexpr int kRows = 12;
    static constexpr int kColumns = 17;

    // The code of a cell; none when the record is short of it.
    std::optional<int> CodeAt(int row, int column) const;
    // What the record lacks of kRows rows of kColumns codes ("" when it
    // holds them all; more rows or codes are never read).
    std::string Shortfall() const;

    std::vector<YYHSCFG_SD> yyhsCFG;
};

// Shandong's maze asset: the authored record the maze panel refers to
// directly, as a scene object of its own.
class Level_SD_Data : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Level_SD_Data>& f);

    Level_YYHS_SD level_YYHS_SD;
};
