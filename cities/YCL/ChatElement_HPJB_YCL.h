#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_TaskBase.h"

// A diner of the restaurant who keeps his authored line until the
// restaurant's souvenir was taken; from then on he says the level's own line.
class ChatElement_HPJB_YCL : public ChatElement {
public:
    static void Describe(engine::Fields<ChatElement_HPJB_YCL>& f);

    static constexpr int kRestaurantSlot = 13;

    void OnStart() override;

    engine::Handle<ATBaseMananger> aTBaseMananger;

private:
    void TakeLineWhenDone();
};
