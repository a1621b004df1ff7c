#pragma once

#include <string>

#include "engine/anim/UiSkeletonPlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/chat/ChatElement.h"

class NormalChatModel;

// An opponent of the duel: it steps up, announces its skill in a bubble of
// its own (1.5 s a line), attacks, falls.
class AT_Task5_JYZJ_Ani_XA : public ChatElement {
public:
    static void Describe(engine::Fields<AT_Task5_JYZJ_Ani_XA>& f);

    static constexpr const char* kAttack = "gongji";

    void RecordStartState();
    void ResetState();
    void EndChat();
    void InitPos(engine::Vec3 pos, const std::string& chat);
    void InitChat(const std::string& chat);
    void PlayAttackAni();
    void Die();
    void OnClickChat() override;

    engine::Handle<engine::UiSkeletonPlayer> ske;
    engine::Vec3 startPos;
    std::string startChat;
    engine::Handle<NormalChatModel> chatModel;
};
