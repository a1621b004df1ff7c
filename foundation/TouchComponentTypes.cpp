#include "foundation/TouchComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/CameraFBL.h"
#include "foundation/DUIScrollRect.h"
#include "foundation/GameArea.h"
#include "foundation/JudgeIsTCOpen.h"
#include "foundation/LevleScrollEventCheck.h"
#include "foundation/LockInputArea.h"
#include "foundation/LockTcArea.h"
#include "foundation/MobileTouchCamera.h"
#include "foundation/TouchEffect.h"
#include "foundation/TouchElementContentController.h"
#include "foundation/TouchInputController.h"

void RegisterTouchComponentTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<TouchInputController>("TouchInputController");
    ComponentTypes::Register<MobileTouchCamera>("MobileTouchCamera");
    ComponentTypes::Register<CameraFBL>("CameraFBL");
    ComponentTypes::Register<GameArea>("GameArea");
    ComponentTypes::Register<TouchElementContentController>("TouchElementContentController");
    ComponentTypes::Register<LockInputArea>("LockInputArea");
    ComponentTypes::Register<LockTcArea>("LockTcArea");
    ComponentTypes::Register<JudgeIsTCOpen>("JudgeIsTCOpen");
    ComponentTypes::Register<TouchEffect>("TouchEffect");
    ComponentTypes::Register<LevleScrollEventCheck>("LevleScrollEventCheck");
    ComponentTypes::Register<DUIScrollRect>("DUIScrollRect");
}
