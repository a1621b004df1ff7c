/*
 * Loads the maze record and reads it with bounds checks. CodeAt answers for one cell, while
 * Shortfall describes missing data as text.
 */
#include "cities/SD/Level_SD_Data.h"

#include "engine/content/ComponentTypes.h"

void YYHSCFG_SD::Describe(engine::Fields<YYHSCFG_SD>& f) {
    f.Field("state", &YYHSCFG_SD::state);
}

void Level_YYHS_SD::Describe(engine::Fields<Level_YYHS_SD>& f) {
    f.Field("yyhsCFG", &Level_YYHS_SD::yyhsCFG);
}

std::optional<int> Level_YYHS_SD::CodeAt(int row, int column) const {
    // Rows may differ in length, so the column is checked against its own row. Negatives are
    // refused before the casts to size_t, which would make them huge.
    if (row < 0 || column < 0 || row >= static_cast<int>(yyhsCFG.size())) return std::nullopt;
    const std::vector<int>& codes = yyhsCFG[static_cast<size_t>(row)].state;
    if (column >= static_cast<int>(codes.size())) return std::nullopt;
    return codes[static_cast<size_t>(column)];
}

std::string Level_YYHS_SD::Shortfall() const {
    std::string out;
    if (static_cast<int>(yyhsCFG.size()) < kRows)
        out = "行数" + std::to_string(yyhsCFG.size()) + "<" + std::to_string(kRows);
    // Absent rows show only in the row count: 11 rows with 16 codes in row 3 give
    // "行数11<12，第3行16<17".
    for (size_t r = 0; r < yyhsCFG.size() && r < static_cast<size_t>(kRows); ++r) {
        if (static_cast<int>(yyhsCFG[r].state.size()) >= kColumns) continue;
        if (!out.empty()) out += "，";
        out += "第" + std::to_string(r) + "行" + std::to_string(yyhsCFG[r].state.size()) + "<" +
               std::to_string(kColumns);
    }
    return out;
}

void Level_SD_Data::Describe(engine::Fields<Level_SD_Data>& f) {
    f.Field("level_YYHS_SD", &Level_SD_Data::level_YYHS_SD);
}

QV_COMPONENT(Level_SD_Data);
