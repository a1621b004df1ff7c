#include "level/LevelComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "level/ElementContent.h"
#include "level/IElmement.h"

void RegisterLevelComponentTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<ElementContent>("ElementContent");
    ComponentTypes::Register<IElmement>("IElmement");
}
