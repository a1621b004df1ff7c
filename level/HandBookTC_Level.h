#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The level handbook pop-up. So far it only opens its window and mask; the
// product and souvenir cells come with level play.
class HandBookTC_Level : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HandBookTC_Level>& f) {
        f.Field("main", &HandBookTC_Level::main);
        f.Field("zhezhao", &HandBookTC_Level::zhezhao);
    }

    void OpenWindow();

    engine::Handle<engine::Node> main;     // the window
    engine::Handle<engine::Node> zhezhao;  // the dimming mask
};
