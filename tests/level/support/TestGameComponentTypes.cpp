/*
 * Registers three component types by name, along with the button handlers of the panel and the
 * desk, so that scene files can refer to them as text.
 */
#include "tests/level/support/TestGameComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "tests/level/support/TestDelegationDesk.h"
#include "tests/level/support/TestGamePanel.h"

void RegisterTestGameComponentTypes() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;
    ComponentTypes::Register<TestGamePanel>("TestGamePanel");
    // The same handler names appear in TestGamePanel::Describe, so a renamed handler has to be
    // changed in both places.
    AuthoredMethods::Add<TestGamePanel>("Z_BtnClick_Win", &TestGamePanel::Z_BtnClick_Win);
    AuthoredMethods::Add<TestGamePanel>("Z_BtnClick_Lose", &TestGamePanel::Z_BtnClick_Lose);
    AuthoredMethods::Add<TestGamePanel>("Z_BtnClick_Skip", &TestGamePanel::Z_BtnClick_Skip);
    ComponentTypes::Register<TestGameTask>("TestGameTask");
    ComponentTypes::Register<TestDelegationDesk>("TestDelegationDesk");
    AuthoredMethods::Add<TestDelegationDesk>("Z_StartEasy", &TestDelegationDesk::Z_StartEasy);
    AuthoredMethods::Add<TestDelegationDesk>("Z_StartHard", &TestDelegationDesk::Z_StartHard);
}
