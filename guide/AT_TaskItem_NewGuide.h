#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/chat/NormalChatModel.h"
#include "level/tasks/AT_TaskItem.h"

// A character of a tutorial panel that speaks in a pooled bubble on the top
// chat layer; it holds at most one bubble.
class AT_TaskItem_NewGuide : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_NewGuide>& f);

    static constexpr float kChatSeconds = 2;

    // A bubble still held goes first; the new one hides by itself and goes
    // back to its pool.
    void ShowChat(const std::string& str);
    // A bubble still held goes back to its pool at once.
    void HideChat();

    engine::Handle<NormalChatModel> normalChatModel;
};
