#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class NormalChatModel;

// A dealer's speech point (the dice table, the points duel): the bubble is
// taken from the level's pool at the first line and kept for the visit; each
// line grows it in, holds it 2 s and shrinks it away 2 s after the call.
class At_08_ChatItem_Macao : public engine::Behaviour {
public:
    static void Describe(engine::Fields<At_08_ChatItem_Macao>& f);

    static constexpr float kHoldSeconds = 2;
    static constexpr float kScaleSeconds = 0.3f;

    // endAction runs at the bubble's end step: without isAutoHide once it
    // has popped in.
    void ShowChat(const std::string& content, std::function<void()> endAction, bool isAutoHide);
    NormalChatModel* ChatModel() const { return _model.Get(); }
    void ResetPos();
    void SetShown(bool shown);

    engine::Handle<NormalChatModel> _model;
};
