/*
 * Only registers the component, whose methods are all inline in the header.
 */
#include "hall/room/PlayerInfoPostionHelper.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(PlayerInfoPostionHelper);
