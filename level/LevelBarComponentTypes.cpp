/*
 * Registers the collect bar's components under string names, and two PassCollectBox methods as
 * callable by name. It has to run before anything looks these names up.
 */
#include "level/LevelBarComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "level/CollectElement.h"
#include "level/CollectItemGroup.h"
#include "level/CollectManangerNew.h"
#include "level/PassCollectBox.h"
#include "level/PassCollectItem.h"

void RegisterLevelBarComponentTypes() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;
    // Each string repeats the class or method name exactly, unusual spelling included; renaming
    // one in code does not change the string, so the two must be kept in step by hand.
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
