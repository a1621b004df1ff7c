#pragma once

#include <string>
#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// One special product. Name and description are rewritten from the current
// language whenever it is set.
class SpecialtyCFG {
public:
    static void Describe(engine::Fields<SpecialtyCFG>& f);

    int specialtyID = 0;  // absolute id: relative 0..7 + city id × 8
    std::string specialtyName;
    std::string specialtyDescription;
    int cityBelongSpecialty = 0;    // city id
    int specialtySellingPrice = 0;  // gold
};

class SpecialtyCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<SpecialtyCFGDataAsset>& f);

    // The row at position id; row 0, after an error log, when there is none
    // (nullptr only for an empty table).
    SpecialtyCFG* GetSpeicialtyInfo(int id);

    std::vector<SpecialtyCFG> _SpecialtyCfgs;  // position = absolute id
};
