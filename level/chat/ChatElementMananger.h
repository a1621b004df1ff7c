#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

class ChatElement;

// On the level manager's node: prepares the scene's chat elements at level
// start, or in delegation find mode picks the find targets among them.
class ChatElementMananger : public engine::Behaviour {
public:
    static constexpr const char* kFindLayerName = "layer1_Chat_15-25";

    static void Describe(engine::Fields<ChatElementMananger>&) {}

    // ---- virtual operations, in slot order ----------------------------------
    // Every active chat element with isAutoInitChat gets Init_Chat(false, "").
    virtual void InitElememt();
    // Find mode: picks the targets below "layer1_Chat_15-25" and hands them to
    // the find bar; the other elements there are prepared for chatting.
    virtual void InitFindElememt();

    // Indices of the chosen targets among the candidates, in the order drawn.
    std::vector<int> _randomFinds;

protected:
    // Whether a candidate may become a target: of non-zero world scale and
    // not excluded by its author.
    static bool IsFindCandidate(const ChatElement* element);
};
