/*
 * Registers the pool, pooled element and frame player components by name. For a pooled element the
 * string matters twice: PoolCaCheObj compares the type name with its authored `componetName` when
 * it creates or takes back an element, so a name changed here must be changed in the pools too.
 */
#include "foundation/pools/PoolComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/pools/GhostEffectModel.h"
#include "foundation/pools/GhostEffect_Lumo.h"
#include "foundation/pools/PXUvPlay_Image.h"
#include "foundation/pools/PXUvPlay_Sprite.h"
#include "foundation/pools/PoolCaCheElement.h"
#include "foundation/pools/PoolCaCheObj.h"
#include "foundation/pools/PoolManager.h"

void RegisterPoolComponentTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<PoolCaCheElement>("PoolCaCheElement");
    ComponentTypes::Register<PoolCaCheObj>("PoolCaCheObj");
    ComponentTypes::Register<PoolManager>("PoolManager");
    ComponentTypes::Register<GhostEffectModel>("GhostEffectModel");
    ComponentTypes::Register<GhostEffect_Lumo>("GhostEffect_Lumo");
    ComponentTypes::Register<PXUvPlay_Image>("PXUvPlay_Image");
    ComponentTypes::Register<PXUvPlay_Sprite>("PXUvPlay_Sprite");
}
