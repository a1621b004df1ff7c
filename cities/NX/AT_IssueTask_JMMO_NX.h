#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game6_JMMO_NX;

// The marionette: the grant shows the element that opens the strings game
// (gameID 6); the game's win completes the task. Its time-out closes the
// open game, freezes the strings and takes the element away.
class AT_IssueTask_JMMO_NX : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JMMO_NX>& f);

    static constexpr int kGameID = 6;

    void OnStart() override;
    void InitATItem() override;
    void TaskTimeOut() override;

    engine::Handle<::ElementContent> elementContent;
    engine::Handle<TC_Game6_JMMO_NX> tC_Game6_JMMO_NX;
};
