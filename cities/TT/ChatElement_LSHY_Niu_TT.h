#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem.h"

// The buffalo of the haystack row: it says its line like any element but
// moos with it, and its chat is not counted as a talk with a villager.
class ChatElement_LSHY_Niu_TT : public AT_TaskItem {
public:
    static void Describe(engine::Fields<ChatElement_LSHY_Niu_TT>& f);

    static constexpr const char* kMooClip = "Audio_NiuJiao_TT";

    void OnClickChat() override;
};
