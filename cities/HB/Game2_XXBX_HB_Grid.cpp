/*
 * Moves a tile by putting its node at a place from allPos and noting that place in nowpos, which
 * IsHome and the grid's swaps rely on.
 */
#include "cities/HB/Game2_XXBX_HB_Grid.h"

#include "cities/HB/HBSteps.h"
#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void Game2_XXBX_HB_Grid::Describe(engine::Fields<Game2_XXBX_HB_Grid>& f) {
    using T = Game2_XXBX_HB_Grid;
    f.Field("id", &T::id);
    f.Field("color", &T::color);
    f.Field("shape", &T::shape);
    f.Field("nowpos", &T::nowpos);
    f.Field("allPos", &T::allPos);
}

void Game2_XXBX_HB_Grid::ChangePos(int pos) {
    hbsteps::PlaceAt(GetNode(), nodesteps::At(allPos, pos));
    nowpos = pos;
}

QV_COMPONENT(Game2_XXBX_HB_Grid);
