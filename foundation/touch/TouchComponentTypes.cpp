/*
 * Registers nine component types with the engine's type registry, each under a string that repeats
 * its class name.
 */
#include "foundation/touch/TouchComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/touch/CameraFBL.h"
#include "foundation/touch/DUIScrollRect.h"
#include "foundation/touch/GameArea.h"
#include "foundation/touch/LevleScrollEventCheck.h"
#include "foundation/touch/LockInputArea.h"
#include "foundation/touch/LockTcArea.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "foundation/touch/TouchEffect.h"
#include "foundation/touch/TouchInputController.h"

void RegisterTouchComponentTypes() {
    using engine::ComponentTypes;
    // The strings are the keys by which stored data names a component, so they must match that
    // data letter for letter, down to spellings such as "LevleScrollEventCheck".
    ComponentTypes::Register<TouchInputController>("TouchInputController");
    ComponentTypes::Register<MobileTouchCamera>("MobileTouchCamera");
    ComponentTypes::Register<CameraFBL>("CameraFBL");
    ComponentTypes::Register<GameArea>("GameArea");
    ComponentTypes::Register<LockInputArea>("LockInputArea");
    ComponentTypes::Register<LockTcArea>("LockTcArea");
    ComponentTypes::Register<TouchEffect>("TouchEffect");
    ComponentTypes::Register<LevleScrollEventCheck>("LevleScrollEventCheck");
    ComponentTypes::Register<DUIScrollRect>("DUIScrollRect");
}
