/*
 * Binds the draw-weight table to its JSON member names, level rows inside one list.
 */
#include "data/OrderFlashProbabilityCFG.h"

void OrderFlashProbabilityCFG::Describe(engine::Fields<OrderFlashProbabilityCFG>& f) {
    using O = OrderFlashProbabilityCFG;
    f.Field("_orderLevel", &O::_orderLevel);
    // The weights are told apart by position alone, so reordering them changes their meaning.
    f.Field("_cityProbability", &O::_cityProbability);
    f.Field("_mixAndSingleProbability", &O::_mixAndSingleProbability);
}

void OrderFlashProbabilityCFGDataAsset::Describe(
    engine::Fields<OrderFlashProbabilityCFGDataAsset>& f) {
    f.Field("_flashProbability", &OrderFlashProbabilityCFGDataAsset::_flashProbability);
}
