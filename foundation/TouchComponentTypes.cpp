/*
 * Registers the components for touch input, camera and input areas with the engine, each under its
 * class name. This has to run before content that uses one of them is loaded.
 */
#include "foundation/TouchComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/CameraFBL.h"
#include "foundation/DUIScrollRect.h"
#include "foundation/GameArea.h"
#include "foundation/LevleScrollEventCheck.h"
#include "foundation/LockInputArea.h"
#include "foundation/LockTcArea.h"
#include "foundation/MobileTouchCamera.h"
#include "foundation/TouchEffect.h"
#include "foundation/TouchInputController.h"

void RegisterTouchComponentTypes() {
    using engine::ComponentTypes;
    // Each string repeats its class name letter for letter, odd spellings such as
    // "LevleScrollEventCheck" included; content has to use the same spelling.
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
