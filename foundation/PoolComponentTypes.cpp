/*
 * Registers the seven pool, ghost effect and UV play component types, each under a text name. That
 * name is a plain string, separate from the C++ type, so renaming a class leaves the registered
 * name unchanged until the string is edited too. Each call registers all seven again.
 */
#include "foundation/PoolComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/GhostEffectModel.h"
#include "foundation/GhostEffect_Lumo.h"
#include "foundation/PXUvPlay_Image.h"
#include "foundation/PXUvPlay_Sprite.h"
#include "foundation/PoolCaCheElement.h"
#include "foundation/PoolCaCheObj.h"
#include "foundation/PoolManager.h"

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
