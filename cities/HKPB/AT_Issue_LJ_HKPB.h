#pragma once

#include "cities/HKPB/AT_GiverPanelTask_HKPB.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

// The path task: accepted at its giver, whose request stays 5 s the first
// time (3 s on later showings); each later giver tap opens the path
// puzzle, panel 4 (TC_Game4_LongJiao_HKPB).
class AT_Issue_LJ_HKPB : public AT_GiverPanelTask_HKPB {
public:
    static void Describe(engine::Fields<AT_Issue_LJ_HKPB>& f);

    static constexpr int kGameID = 4;
    static constexpr float kFirstShowing = 5;
    static constexpr float kLaterShowings = 3;

    AT_Issue_LJ_HKPB() : AT_GiverPanelTask_HKPB(kGameID) {}

    void InitATItem() override;

    engine::Handle<BaseGamePanel> tc_comp;

protected:
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;
};
