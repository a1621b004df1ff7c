#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "foundation/ItemAni.h"

// A tip pop-up a scene may place: it scales in at a given point and out.
class OrderTipsInfoAni : public ItemAni {
public:
    static void Describe(engine::Fields<OrderTipsInfoAni>& f);

    static constexpr float kScaleSeconds = 0.25f;

    void Bron() override;
    void InitPos(engine::Vec3 pos);
    void PlayShow(engine::Vec3 pos, Action actionA) override;
    void PlayBack(Action action) override;
};
