/*
 * Enters fourteen component types and three callable methods into the engine's tables, each under
 * a text name. The public function is the only way in from other sources, and it runs the whole
 * list through a once flag, so callers need not agree on who registers first.
 */
#include "foundation/SceneBehaviourComponentTypes.h"

#include <mutex>

#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "foundation/AutoDoor.h"
#include "foundation/CaiDaiAniModule.h"
#include "foundation/EffectObj.h"
#include "foundation/FrameRecordService.h"
#include "foundation/IrregularShapeImage.h"
#include "foundation/JumpController.h"
#include "foundation/MoveAds.h"
#include "foundation/OpenWin.h"
#include "foundation/P_FloatAni.h"
#include "foundation/PaperCreater.h"
#include "foundation/PersonMove.h"
#include "foundation/ReduceColorImage.h"
#include "foundation/RomRecordService.h"
#include "foundation/Test_Time.h"

namespace {

// Has internal linkage, which keeps other sources from calling it past the once flag.
void RegisterAll() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;

    ComponentTypes::Register<OpenWin>("OpenWin");
    ComponentTypes::Register<EffectObj>("EffectObj");
    ComponentTypes::Register<JumpController>("JumpController");
    ComponentTypes::Register<PersonMove>("PersonMove");
    ComponentTypes::Register<AutoDoor>("AutoDoor");
    ComponentTypes::Register<MoveAds>("MoveAds");
    ComponentTypes::Register<P_FloatAni>("P_FloatAni");
    ComponentTypes::Register<PaperCreater>("PaperCreater");
    ComponentTypes::Register<CaiDaiAniModule>("CaiDaiAniModule");

    ComponentTypes::Register<IrregularShapeImage>("IrregularShapeImage");
    ComponentTypes::Register<ReduceColorImage>("ReduceColorImage");

    ComponentTypes::Register<FrameRecordService>("FrameRecordService");
    ComponentTypes::Register<RomRecordService>("RomRecordService");
    ComponentTypes::Register<Test_Time>("Test_Time");

    // Wired in scenes to element clicks and buttons; no code calls them.
    AuthoredMethods::Add<OpenWin>("Z_Open", &OpenWin::Z_Open);
    // The text is the key that scenes use, so it has to stay the same even if the C++ method is
    // renamed.
    AuthoredMethods::Add<OpenWin>("Z_Close", &OpenWin::Z_Close);
    AuthoredMethods::Add<AutoDoor>("ChangeDoor", &AutoDoor::ChangeDoor);
}

}  // namespace

void RegisterSceneBehaviourComponentTypes() {
    // Once per process: the method table keeps every entry it is given.
    static std::once_flag once;
    // Callers that arrive during the first run wait for it to finish, so the tables are filled
    // whenever this returns normally. If RegisterAll throws, the flag stays unset and the next
    // call starts again from the first entry.
    std::call_once(once, RegisterAll);
}
