#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A Hukou waterfall giver task whose game opens from its giver once the
// task is accepted: the accepting tap is the base one, and each later tap
// ends the request bubble and opens panel `gameID` instead of replaying it.
class AT_GiverPanelTask_HKPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_GiverPanelTask_HKPB>& f);

    void ClickTriggerEle() override;

protected:
    explicit AT_GiverPanelTask_HKPB(int gameID) : gameID_(gameID) {}

private:
    int gameID_;
};
