/*
 * Registers the recycling list and its trial cell under the type names used in scene and template
 * files.
 */
#include "foundation/scroll/ScrollComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/scroll/LevleItem.h"
#include "foundation/scroll/ScrollViewResue.h"

void RegisterScrollComponentTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<ScrollViewResue>("ScrollViewResue");
    ComponentTypes::Register<LevleItem>("LevleItem");
}
