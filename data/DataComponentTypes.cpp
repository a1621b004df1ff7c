#include "data/DataComponentTypes.h"

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"

void RegisterDataComponentTypes() {
    engine::ComponentTypes::Register<CFGMananger>("CFGMananger");
    engine::ComponentTypes::Register<DataManager>("DataManager");
}
