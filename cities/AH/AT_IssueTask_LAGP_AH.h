#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The hidden brushes (slot 7): its items are hidden at load. Once given,
// each item has a tap spot; every tap plays the spot's effect and has one
// chance in ten to reveal the item 0.8 s later, after which the spot no
// longer reacts. A revealed item is found as usual.
class AT_IssueTask_LAGP_AH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LAGP_AH>& f);

    static constexpr int kChance = 10;
    static constexpr float kRevealSeconds = 0.8f;

    // Load-time hook: every item hidden.
    void InitLAGP();

    void InitATItem() override;
    void InitAllTrigger();
    void ClickTrigger(int index);

    // Spot i reveals item i; its effect anis[i].
    std::vector<engine::Handle<::ElementContent>> trigers;
    std::vector<engine::Handle<engine::Node>> anis;

private:
    void PlayEffect(int index);
};
