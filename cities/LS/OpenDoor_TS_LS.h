#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

class ZhangPengMgr_TS_LS;

// A tent door that slides open (to endPos over `timer` s) when tapped while
// closed, telling its group's manager; closed again by the manager, it
// slides back in 0.3 s and takes taps once it is home.
class OpenDoor_TS_LS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<OpenDoor_TS_LS>& f);

    static constexpr float kCloseSeconds = 0.3f;

    void OnCreate() override;
    void OnStart() override;
    void Open();
    void CloseDoor();
    bool IsOpen() const { return open_; }

    float timer = 0.5f;
    engine::Vec3 endPos;
    engine::Vec3 startPos;
    engine::Handle<::ElementContent> elementContent;
    engine::Handle<ZhangPengMgr_TS_LS> _zhangPengMgr;

private:
    bool open_ = false;
};
