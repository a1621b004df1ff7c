#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "level/ElementContent.h"

// One choice bubble of the role guess, over a person's head: it shows the
// role being handed out (0 police officer, 1 murderer, 2 civilian).
class AT_Task02_PaoPao_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_Task02_PaoPao_GD>& f);

    static constexpr float kFadeSeconds = 0.25f;

    // A tap calls clickAction(index), and nothing else.
    void InitPaoPao(std::function<void(int)> clickAction);
    // Every role picture clear at once.
    void Hide();
    void Show(int role);

    int index = 0;
    engine::Handle<ElementContent> element;
    engine::Handle<engine::SpriteRenderer> sp_Jincha;
    engine::Handle<engine::SpriteRenderer> sp_XiongShou;
    engine::Handle<engine::SpriteRenderer> sp_PingMing;

private:
    engine::Tween fade_;
};
