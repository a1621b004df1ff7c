#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "theater/TheaterElement.h"

class TheaterATTask_XA;

// A falling sword: it waits above the scene, falls when the task drops it
// and, hit, stays where it was, fades and may fall again later.
class TheaterElement_XA : public TheaterElement {
public:
    static void Describe(engine::Fields<TheaterElement_XA>& f);

    void InitSword(int index);
    void DropDown(float x, float duration);
    void ClickItemEffect() override;

    TheaterATTask_XA* controller = nullptr;
    int swordId = 0;
    std::array<engine::Handle<engine::Node>, 2> _findEffectGo1;
    std::array<engine::Handle<engine::SpriteRenderer>, 2> _spriteRenderer1;
    float scaleMultiple1 = 1.5f;
    float posY = 15;
    float endPosY = -8;
    engine::Tween dropSeq;

private:
    void BackToUsable(int order);
};
