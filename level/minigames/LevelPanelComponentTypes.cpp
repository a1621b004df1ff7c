#include "level/minigames/LevelPanelComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/TC_ChatControl.h"

void RegisterLevelPanelComponentTypes() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;
    // A plain panel needs no game code: a picture with a close button.
    ComponentTypes::Register<BaseGamePanel>("BaseGamePanel");
    // Found for every city panel; the close button is wired to it.
    AuthoredMethods::Add<BaseGamePanel>("CloseWindow", &BaseGamePanel::CloseWindow);
    ComponentTypes::Register<TC_ChatControl>("TC_ChatControl");
}
