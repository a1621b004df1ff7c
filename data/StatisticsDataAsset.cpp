/*
 * Describes the saved list of city entries, each element as a count.
 */
#include "data/StatisticsDataAsset.h"

void StatisticsDataAsset::Describe(engine::Fields<StatisticsDataAsset>& f) {
    f.Field("alReadyCityPlayCount", &StatisticsDataAsset::alReadyCityPlayCount,
            engine::Each(engine::Count()));
}
