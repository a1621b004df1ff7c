/*
 * Binds the authored field "sprites" to the member holding the group's sprites.
 */
#include "foundation/SpriteIconGroup.h"

void SpriteIconGroup::Describe(engine::Fields<SpriteIconGroup>& f) {
    f.Field("sprites", &SpriteIconGroup::sprites);
}
