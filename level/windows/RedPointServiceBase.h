#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// A red dot on a hall button: one question (CheckPoint) and the dot that
// answers it. Every node registers with RedPointControl when it is created,
// one per concrete class. A node that shows also lights its parent's dot,
// one level up, and never hides it.
class RedPointServiceBase : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RedPointServiceBase>& f);

    void OnCreate() override;
    void OnDestroy() override;

    virtual bool CheckPoint() { return false; }
    void FlashPointState();
    void ShowPoint();
    void HidePoint();

    engine::Handle<engine::Image> _redPoint;  // optional
    engine::Handle<RedPointServiceBase> _parentRedPointServiceBase;
};
