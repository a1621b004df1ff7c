#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class RecommendBox;

// The offer of more recommend-box hints for a rewarded ad (type 12). Least
// form for now: show and hide; the ad answers the box that asked.
//
// Template: <root> RecommCountIsAddTC; children "main" and "zhezhao".
class RecommCountIsAddTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RecommCountIsAddTC>& f) {
        f.Field("main", &RecommCountIsAddTC::main);
        f.Field("zhezhao", &RecommCountIsAddTC::zhezhao);
    }

    void OnCreate() override;

    void OpenWindow(RecommendBox* box);
    void Z_BtnClick_SeeAdv();
    void CloseWindow();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<RecommendBox> box;
};
