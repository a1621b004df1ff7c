#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The stray chickens: every one found flies up and comes down in the coop
// (pos), small, where it stays a plain chat element with its own line. A
// later visit with the souvenir taken finds the first chicken in the coop.
class AT_IssueTask_JQ_FHGZ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JQ_FHGZ>& f);

    static constexpr int kSlot = 10;
    static constexpr float kLandedScale = 0.55f;

    void OnStart() override;
    void ClickAchieveItem(int clickItemIndex) override;

    engine::Handle<engine::Node> pos;  // where every found item lands

private:
    // The finished look of slot 10 on a later visit.
    void Restore();
    // Item i standing in the coop: small and chatting.
    void Settle(int i);
    // The world position items land on (the item's own place without pos).
    engine::Vec3 LandingFor(AT_TaskItem& item) const;
};
