#pragma once

// Makes the scene behaviour, animation player, special image and debug
// components known to scene files, with the operations scenes wire to
// buttons and element clicks.
void RegisterSceneBehaviourComponentTypes();
