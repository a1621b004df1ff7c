#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/ItemAni.h"
#include "level/windows/HallWindowBase.h"

// The animation a hall window carries for callers that animate items: in
// the hall it shows windows without motion, so the callbacks run at once.
class HallWindowAni : public ItemAni {
public:
    static void Describe(engine::Fields<HallWindowAni>& f);

    void OnCreate() override;

    using ItemAni::PlayBack;
    using ItemAni::PlayShow;

    void Bron() override;
    void PlayShow(Action callback) override;
    void PlayBack(Action callback) override;

    engine::Handle<HallWindowBase> _windowbase;
    engine::Handle<engine::Node> _mainTran;
};
