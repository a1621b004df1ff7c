/*
 * Registers small tasks, souvenir elements and decoration effects by class name, and adds no
 * handlers by name. A scene that names one of these types depends on its string here staying
 * unchanged.
 */
#include "cities/DH/DHSmallComponentTypes.h"

#include "cities/DH/AT_CollectElement_DFZ_DH.h"
#include "cities/DH/AT_CollectElement_JGSL_DH.h"
#include "cities/DH/AT_IssueTask_QYXB_DH.h"
#include "cities/DH/AT_TaskBase_DFZ_DH.h"
#include "cities/DH/AT_TaskBase_QL_DH.h"
#include "cities/DH/AudioDataSource_DH.h"
#include "cities/DH/DoSacle_TS1_DH.h"
#include "cities/DH/Rotate_TS1_DH.h"
#include "cities/DH/SetPosition_TS1_DH.h"
#include "engine/content/ComponentTypes.h"

void RegisterDHSmallComponentTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<AT_IssueTask_QYXB_DH>("AT_IssueTask_QYXB_DH");
    ComponentTypes::Register<AT_TaskBase_DFZ_DH>("AT_TaskBase_DFZ_DH");
    // Its tap is bound in code by InitTask, so the type name is enough.
    ComponentTypes::Register<AT_TaskBase_QL_DH>("AT_TaskBase_QL_DH");
    ComponentTypes::Register<AT_CollectElement_DFZ_DH>("AT_CollectElement_DFZ_DH");
    ComponentTypes::Register<AT_CollectElement_JGSL_DH>("AT_CollectElement_JGSL_DH");
    ComponentTypes::Register<DoSacle_TS1_DH>("DoSacle_TS1_DH");
    ComponentTypes::Register<SetPosition_TS1_DH>("SetPosition_TS1_DH");
    ComponentTypes::Register<Rotate_TS1_DH>("Rotate_TS1_DH");
    // The clip source is registered in the same way as the tasks and effects, so a scene can name
    // it too.
    ComponentTypes::Register<AudioDataSource_DH>("AudioDataSource_DH");
}
