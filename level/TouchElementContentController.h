#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"

class ElementContent;
class MobileTouchCamera;
class TouchInputController;

// Hands each tap of the touch input controller to the scene element under
// the finger. While a mini-game pop-up is shown only the pop-up's own
// elements answer, otherwise only the scene's.
class TouchElementContentController : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TouchElementContentController>& f);

    // The router on the scene's main camera, or null.
    static TouchElementContentController* OnMainCamera();

    engine::Handle<engine::Camera> cam;
    engine::Handle<MobileTouchCamera> mobileTouchCamera;
    engine::Handle<TouchInputController> touchInputController;
    bool isTCopen = false;  // a mini-game pop-up is shown
    engine::Handle<ElementContent> clickContent;
    // Element clicks stay off until the level scene has started.
    bool newGuideStartLimited = false;
    // Mini-game pop-ups shown now: the flags clear only when the last one hides.
    int tcOpenCount = 0;

    void SetIsLockClick(bool on) { isTCopen = on; }
    engine::Collider2D* ClickCollider() const { return clickCollider_.Get(); }

    void InputControllerOnInputClick(engine::Vec3 clickPosition, bool isDoubleClick,
                                     bool isLongTap);
    engine::Collider2D* GetClosest2DColliderAtScreenPoint(engine::Vec3 screenPoint) const;
    void RequestClickHideElement(engine::Collider2D* collider, bool isDoubleClick,
                                 bool isUIGameTCOpen);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Collider2D> clickCollider_;
    uint64_t clickSub_ = 0;
    bool subscribed_ = false;
};
