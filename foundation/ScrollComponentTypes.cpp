/*
 * Registers ScrollViewResue and LevleItem under their class names; each call registers both again.
 */
#include "foundation/ScrollComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/LevleItem.h"
#include "foundation/ScrollViewResue.h"

void RegisterScrollComponentTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<ScrollViewResue>("ScrollViewResue");
    ComponentTypes::Register<LevleItem>("LevleItem");
}
