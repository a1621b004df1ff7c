#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/IElmement.h"

// Carried by a mini-game that opens sub-windows over the scene: switches the
// tap boxes of the listed scene elements off while such a window is shown,
// so taps meant for the window do not reach the scene.
class TC_ChatControl : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_ChatControl>& f);

    // Every listed chat element chats with its own line on a tap.
    void OnCreate() override;
    // On (true) or off (false) for the box of every chatEle entry, then of
    // every ele entry, whatever each was before.
    virtual void SetChatBoxState(bool f);

    std::vector<engine::Handle<IElmement>> chatEle;
    std::vector<engine::Handle<ElementContent>> ele;
};
