/*
 * Registers the bar, its slots and the hidden items' classes under name strings, and adds two of
 * the bar's methods that authored button actions can call by name.
 */
#include "level/bar/LevelBarComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "level/bar/CollectElement.h"
#include "level/bar/CollectItemGroup.h"
#include "level/bar/CollectManangerNew.h"
#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"

void RegisterLevelBarComponentTypes() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;
    // The string is the name the authored files use, so it has to stay the same even if the C++
    // class is renamed.
    ComponentTypes::Register<PassCollectBox>("PassCollectBox");
    // The bar's end button and its open/close toggle.
    AuthoredMethods::Add<PassCollectBox>("Z_BtnCLick_IsPreFinishGame",
                                         &PassCollectBox::Z_BtnCLick_IsPreFinishGame);
    AuthoredMethods::Add<PassCollectBox>("Z_Btnclick_CnageMovingState",
                                         &PassCollectBox::Z_Btnclick_CnageMovingState);
    ComponentTypes::Register<PassCollectItem>("PassCollectItem");
    ComponentTypes::Register<CollectManangerNew>("CollectManangerNew");
    ComponentTypes::Register<CollectItemGroup>("CollectItemGroup");
    ComponentTypes::Register<CollectElement>("CollectElement");
}
