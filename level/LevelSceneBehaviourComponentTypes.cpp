/*
 * Registers the components that react to taps on level elements, together with the handlers scenes
 * wire to them. The public function only guards the call; RegisterAll does the work, first the
 * types and then the handlers, and runs to completion once per process however often scenes ask
 * for it.
 */
#include "level/LevelSceneBehaviourComponentTypes.h"

#include <mutex>

#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "level/ClickOpenWindow.h"
#include "level/ClickPlayAnim.h"
#include "level/ClickToMove.h"
#include "level/ClickXue.h"
#include "level/Climb.h"
#include "level/ElmentMoveAni.h"
#include "level/JudgeIsTCOpen.h"
#include "level/MoveZhangAi.h"
#include "level/OpenHandBook.h"
#include "level/PlayQuarroAnim.h"
#include "level/PlayVeldrin.h"
#include "level/TouchElementContentController.h"
#include "level/chat/InitChatExcel.h"

namespace {

void RegisterAll() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;

    ComponentTypes::Register<ClickOpenWindow>("ClickOpenWindow");
    ComponentTypes::Register<ClickToMove>("ClickToMove");
    ComponentTypes::Register<ClickXue>("ClickXue");
    ComponentTypes::Register<MoveZhangAi>("MoveZhangAi");
    ComponentTypes::Register<OpenHandBook>("OpenHandBook");
    ComponentTypes::Register<ElmentMoveAni>("ElmentMoveAni");
    ComponentTypes::Register<ClickPlayAnim>("ClickPlayAnim");
    ComponentTypes::Register<PlayVeldrin>("PlayVeldrin");
    ComponentTypes::Register<PlayQuarroAnim>("PlayQuarroAnim");
    ComponentTypes::Register<Climb>("Climb");
    ComponentTypes::Register<InitChatExcel>("InitChatExcel");
    // LevelSceneMananger::OnStart looks for this component on the main camera's node, so that is
    // where a scene has to place it.
    ComponentTypes::Register<TouchElementContentController>("TouchElementContentController");
    ComponentTypes::Register<JudgeIsTCOpen>("JudgeIsTCOpen");

    // Wired in scenes to element clicks and buttons; no code calls them.
    AuthoredMethods::Add<MoveZhangAi>("Z_Move", &MoveZhangAi::Z_Move);
    AuthoredMethods::Add<OpenHandBook>("Z_BtnCick_OpenHandBook",
                                       &OpenHandBook::Z_BtnCick_OpenHandBook);
    AuthoredMethods::Add<ClickPlayAnim>("Z_Click", &ClickPlayAnim::Z_Click);
    // This handler has no "Z_" prefix; the key is the bare text as spelled here.
    AuthoredMethods::Add<PlayVeldrin>("PlayContoller", &PlayVeldrin::PlayContoller);
    AuthoredMethods::Add<PlayQuarroAnim>("Z_ClickQuarro", &PlayQuarroAnim::Z_ClickQuarro);
    AuthoredMethods::Add<Climb>("Z_Climb", &Climb::Z_Climb);
}

}  // namespace

void RegisterLevelSceneBehaviourComponentTypes() {
    // Once per process: the method table keeps every entry it is given.
    static std::once_flag once;
    // Callers on other threads wait until the first run has finished. Should RegisterAll throw,
    // the flag stays unset and the next call starts again from the top of the list.
    std::call_once(once, RegisterAll);
}
