#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_TaskBase.h"

// A creature that flies in, perches for 6 s and flies off, over and over.
// On half of its flights it carries the souvenir, which can be taken while
// it perches; on the others it carries one of two decoys. Once the souvenir
// is taken (this visit or before) it carries only decoys.
class AT_Task_7DPL_SY : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_Task_7DPL_SY>& f);

    static constexpr float kLeadIn = 2;
    static constexpr float kFlySeconds = 5;
    static constexpr float kPerchSeconds = 6;
    static constexpr float kRestSeconds = 10;

    void OnCreate() override;
    void InitTask() override;
    // One flight, restarted when it ends.
    void StartFly();
    // Whether this flight carries the souvenir (else a decoy shows).
    bool ChooseLoad();
    bool IsPerched() const { return perched_; }

    engine::Handle<engine::Node> startPos;
    engine::Handle<engine::Node> stayPos;
    engine::Handle<engine::Node> endPos;
    engine::Handle<engine::Node> amature;
    engine::Handle<engine::Node> niao;
    engine::Handle<engine::Node> dragon;
    std::vector<engine::Handle<engine::Node>> obj_item;  // the two decoys
    engine::Sequence flight;

private:
    bool SouvenirTaken() const;
    void SetSouvenirBox(bool on);
    void SetPerched(bool perched);
    bool perched_ = false;
};
