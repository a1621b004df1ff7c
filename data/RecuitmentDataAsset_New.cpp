#include "data/RecuitmentDataAsset_New.h"

#include "engine/random/RandomGenerator.h"

int RecuitmentDataAsset_New::AddPersonIntoMainTable() {
    const int look = engine::Random::Int(0, kLookCount);
    alreadyRecruitedPersonIDs.push_back(look);
    return look;
}
