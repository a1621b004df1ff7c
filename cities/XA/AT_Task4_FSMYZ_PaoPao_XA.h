#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/ElementContent.h"

// A choice bubble of the rhyme: it stands for one of the six people and
// shows a mark while chosen. It hides itself when it is created.
class AT_Task4_FSMYZ_PaoPao_XA : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_Task4_FSMYZ_PaoPao_XA>& f);

    void OnCreate() override;
    void InitShow(int bubble, std::function<void(int)> ac);
    void ShowChoose();
    void HideChoose();
    // Its taps go; it shrinks away (0.25 s) and hides.
    void CloseShow();

    int index = -1;
    engine::Handle<::ElementContent> ele;
    engine::Handle<engine::Node> choose;
    engine::SpritePtr sp_di;
    engine::SpritePtr sp_Head;
};
