/*
 * Ties each component class to the text name by which scene and template files refer to it.
 */
#include "platform/SdkComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "platform/PrviacyTC.h"
#include "platform/SDKMananger.h"

void RegisterSdkComponentTypes() {
    engine::ComponentTypes::Register<SDKMananger>("SDKMananger");
    engine::ComponentTypes::Register<PrviacyTC>("PrviacyTC");
}
